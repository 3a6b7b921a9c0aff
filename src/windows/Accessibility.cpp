// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Accessibility.h"

#include "core/model/ControlTexts.h"
#include "platform/core/QtText.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWidget>

void DescribeControls(QWidget& form)
{
    const QByteArray formName = form.objectName().toLatin1();
    for (const ControlText& entry : ControlTexts()) {
        if (entry.form != std::string_view(formName.constData(), static_cast<size_t>(formName.size())))
            continue;
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(entry.control.data(), static_cast<qsizetype>(entry.control.size())));
        if (!control)
            continue;
        if (!entry.name.empty())
            control->setAccessibleName(ToQString(entry.name));
        if (!entry.description.empty())
            control->setAccessibleDescription(ToQString(entry.description));
    }
    // The scroll bars of lists and text boxes are named after what they scroll.
    for (QAbstractScrollArea* area : form.findChildren<QAbstractScrollArea*>()) {
        const QString owner = area->accessibleName();
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
            bar->setAccessibleName(owner + (bar->orientation() == Qt::Vertical ? QStringLiteral("の縦のスクロールバー")
                                                                               : QStringLiteral("の横のスクロールバー")));
            bar->setAccessibleDescription(owner + QStringLiteral("をスクロールします"));
        }
    }
}

void AddMnemonics(QWidget& main)
{
    for (const Mnemonic& mnemonic : MainWindowMnemonics()) {
        auto* button = main.findChild<QAbstractButton*>(QString::fromLatin1(mnemonic.control.data(), static_cast<qsizetype>(mnemonic.control.size())));
        if (button)
            button->setText(ToQString(WithMnemonic(ToUtf16(button->text()), mnemonic.letter)));
    }
}
