import QtQuick
import "battle"

Arena {
    backdrop: "art/backdrops/arena_donghai.svg"
    music: ["audio/music_battle_donghai.ogg"]
}
