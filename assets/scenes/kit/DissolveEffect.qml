import QtQuick
import Kit

// The layer effect behind the material "dissolve".
ShaderEffect {
    property real noise_fade: 1

    fragmentShader: Device.shaderFolder + "dissolve.frag.qsb"
}
