import QtQuick
import Nautelo

// Says that something is under way. It turns only while it can be seen.
Icon {
    id: spinner
    name: "autorenew"
    size: 40
    Accessible.role: Accessible.Animation

    RotationAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
    }
}
