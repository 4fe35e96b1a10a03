#pragma once

#include "guides/PageView.h"
#include "screens/Screen.h"
#include "screens/guides/PagePresenter.h"

namespace nautelo {

/// Shows one of the packaged guides from its first page, and follows its controls.
class GuideScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString viewName READ viewName NOTIFY pageChanged)
    Q_PROPERTY(QString pageId READ pageId NOTIFY pageChanged)
    Q_PROPERTY(bool failed MEMBER m_failed NOTIFY pageChanged)
    // Each holds one page or none, so that a Repeater builds every page anew.
    Q_PROPERTY(QVariantList shownPage READ shownPage NOTIFY pageChanged)
    Q_PROPERTY(QVariantList shownPanel READ shownPanel NOTIFY panelChanged)

public:
    /// `guide` names a file of assets/guides.
    GuideScreen(const ScreenContext& context, const char* guide);

    QString viewName() const;
    QString pageId() const;
    QVariantList shownPage() const;
    QVariantList shownPanel() const;

    /// A tap on the control of that name, on the page or on its panel.
    Q_INVOKABLE void activate(const QString& name);

signals:
    void pageChanged();
    void panelChanged();

protected:
    /// Shows the failure in place of the guide.
    void fail(const Error& error);

    const PagePresenter m_presenter;

private:
    void follow(const GuideTarget& target);
    void turnPage(const GuideTarget& target);
    void seeMenu2();

    PageView m_pages;
    bool m_failed = false;
};

/// The one screen that has no set-up: it leaves the Back key as it finds it.
class EmptyScreen : public GuideScreen {
public:
    using GuideScreen::GuideScreen;

    BackKey backKey() const override { return BackKey::Unchanged; }
};

} // namespace nautelo
