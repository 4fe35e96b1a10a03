#include "screens/Covering.h"

#include <QQmlListReference>
#include <QQmlProperty>
#include <QSizeF>

#include <algorithm>

namespace nautelo {
namespace {

// The walk reads items through their properties and calls no member of theirs: the web view's items
// come from a library that gives no type information to check such a call against.

QVariant read(QObject* item, const char* name)
{
    return QQmlProperty::read(item, QString::fromLatin1(name));
}

QObject* parentOf(QObject* item)
{
    return read(item, "parent").value<QObject*>();
}

QSizeF sizeOf(QObject* item)
{
    return {read(item, "width").toDouble(), read(item, "height").toDouble()};
}

std::vector<QObject*> childItems(QObject* item)
{
    const QQmlListReference children(item, "children");
    std::vector<QObject*> items;
    for (qsizetype index = 0; index < children.count(); ++index)
        items.push_back(children.at(index));
    return items;
}

/// An overlay may stand inside a loader, or inside anything else that fills the same parent.
bool covers(QObject* item)
{
    if (!read(item, "visible").toBool())
        return false;
    if (read(item, "blocks") == true)
        return true;
    return sizeOf(item) == sizeOf(parentOf(item)) && std::ranges::any_of(childItems(item), covers);
}

bool coveredAbove(QObject* item)
{
    QObject* parent = item ? parentOf(item) : nullptr;
    if (!parent)
        return false;

    const double z = read(item, "z").toDouble();
    bool comesLater = false;
    for (QObject* sibling : childItems(parent)) {
        const double siblingZ = read(sibling, "z").toDouble();
        const bool above = siblingZ == z ? comesLater : siblingZ > z;
        if (above && covers(sibling))
            return true;
        comesLater = comesLater || sibling == item;
    }
    return coveredAbove(parent);
}

} // namespace

bool Covering::isCovered(QQuickItem* item)
{
    return coveredAbove(item);
}

} // namespace nautelo
