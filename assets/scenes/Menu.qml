import QtQuick
import Kit
import "menu"

Scene {
    property string music: "audio/music_menu.ogg"
    property string ambience: "audio/ambience.ogg"

    behaviour: "MainMenu"
    backdrop: "art/backdrops/menu.svg"

    Node { behaviour: "DataLoader GameClientMatchmaker" }

    // The pages of the tabs.
    Item {
        anchors { top: header.bottom; bottom: tabBar.top; left: parent.left; right: parent.right }

        HomePanel { objectName: "home_panel" }
        CollectionPanel { objectName: "collection_panel" }
        PackPanel { objectName: "pack_panel" }
        LeaderboardPanel {}
        MailPanel {}
    }

    HubHeader {
        id: header

        RoundButton { objectName: "hub_friends"; icon: "friends"; text: "好友"; size: 70 }
        RoundButton { objectName: "open_settings"; icon: "settings"; text: "设置"; size: 70 }
        RoundButton { objectName: "logout"; icon: "user"; text: "注销"; size: 70 }
        RoundButton { objectName: "quit"; icon: "exit"; text: "退出"; size: 70 }
    }

    HubTabBar {
        id: tabBar

        HubTab { objectName: "tab_home"; text: "对战"; icon: "sword"; ui_panel: "home_panel"; active: true }
        HubTab { objectName: "tab_collection"; text: "收藏"; icon: "cards"; ui_panel: "collection_panel" }
        HubTab { objectName: "tab_packs"; text: "卡包"; icon: "pack"; ui_panel: "pack_panel" }
        HubTab { objectName: "tab_leaderboard"; text: "排行"; icon: "trophy"; ui_panel: "leaderboard_panel" }
        HubTab { objectName: "tab_mail"; text: "邮箱"; icon: "mail"; ui_panel: "mail_panel"; is_mail_tab: true }
    }

    // Dialogs; a later one covers an earlier one.
    AdventurePanel {}
    JoinCodePanel {}
    CardZoomPanel {}
    PackZoomPanel {}
    PlayerPanel {}
    FriendPanel {}
    PurchasePanel {}
    TutorialPanel {}
    SettingsPanel {}

    SellDuplicatePanel { objectName: "sell_duplicate_panel" }
    AdRewardPanel {}
    MatchmakingPanel {}
    Notice { objectName: "no_server_notice"; text: "无法连接匹配服务器，请稍后再试" }
    BlackPanel { Spinner { anchors { right: parent.right; bottom: parent.bottom; margins: 60 } } }
}
