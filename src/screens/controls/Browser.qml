import QtQuick
import QtWebEngine
import Nautelo

// The web engine behind a WebView.
WebEngineView {
    id: browser

    required property WebPage page
    readonly property url wanted: page.url

    backgroundColor: Theme.paperTint
    settings.errorPageEnabled: false
    settings.javascriptCanOpenWindows: false

    Component.onCompleted: url = wanted
    onWantedChanged: url = wanted
    onLoadProgressChanged: page.loadProgressed()
    onContextMenuRequested: request => request.accepted = true
    // A cancelled navigation shows up as a load that stopped, which is no failure.
    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadSucceededStatus)
            page.loadSucceeded(info.url);
        else if (info.status === WebEngineView.LoadFailedStatus)
            page.loadFailed(info.url, String(info.errorCode));
    }
    onNavigationRequested: request => {
        if (!page.mayNavigateTo(request.url))
            request.reject();
    }

    Connections {
        target: browser.page

        function onScriptRequested(id: int, script: string) {
            browser.runJavaScript(script + "\n;document.title",
                                  title => browser.page.scriptEnded(id, title || ""));
        }
    }
}
