#pragma once

#include <QObject>
#include <QUrl>

namespace Vyrmane {

/// What scene files know of the renderer, as the singleton `Device`.
class Device : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shaders MEMBER shaders CONSTANT)
    Q_PROPERTY(QUrl shaderFolder MEMBER shader_folder CONSTANT)
    Q_PROPERTY(int quality MEMBER quality NOTIFY qualityChanged)

public:
    static constexpr int kBestQuality = 2;

    bool shaders = false;
    QUrl shader_folder;
    int quality = kBestQuality;

signals:
    void qualityChanged();
    /// Pictures need drawing at another size.
    void pixelScaleChanged();
};

}  // namespace Vyrmane
