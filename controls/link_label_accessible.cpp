// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_label_accessible.h"

#include "xlinklabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>

namespace tumsvaldis::controls {

namespace {

// Presents link labels to assistive tools as links whose press action does the same as a click. A
// factory registered with Qt wraps an XLinkLabel in this interface when Qt asks for one, and the
// installer registers that factory once per process.
class LinkLabelAccessible final : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(XLinkLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    { }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction()) {
            static_cast<XLinkLabel*>(widget())->Click();
        }
    }
};

QAccessibleInterface* LinkLabelRole(const QString& /*className*/, QObject* object)
{
    if (auto* label = qobject_cast<XLinkLabel*>(object)) {
        return new LinkLabelAccessible(label);
    }
    // Null tells Qt that the object is not handled here, so it can ask elsewhere.
    return nullptr;
}

} // namespace

void InstallLinkLabelAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(LinkLabelRole); });
}

} // namespace tumsvaldis::controls
