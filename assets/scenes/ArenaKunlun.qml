import QtQuick
import "battle"

Arena {
    backdrop: "art/backdrops/arena_kunlun.svg"
    music: ["audio/music_battle_kunlun.ogg"]
}
