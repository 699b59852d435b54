import QtQuick
import "../../battle/effects"

SealedSecret { own: true }
