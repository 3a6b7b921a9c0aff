// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PrintChoices.h"

#include "windows/Accessibility.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

PrintChoices::PrintChoices(const QString& title, QWidget* parent)
    : QWidget(parent),
      worksheet_(new QRadioButton(QStringLiteral("ワークシート(&W)"), this)),
      picturePage_(new QRadioButton(QStringLiteral("図と記録の表だけ(&F)"), this)),
      title_(new QLineEdit(title, this)),
      grid_(new QCheckBox(QStringLiteral("方眼を入れる(&G)"), this)),
      panel_(new QCheckBox(QStringLiteral("表示欄を入れる(&R)"), this)),
      blankGrid_(new QCheckBox(QStringLiteral("となりに白紙の方眼を入れる(&B)"), this))
{
    setObjectName(QStringLiteral("printChoices"));
    setWindowTitle(QStringLiteral("ワークシート"));
    worksheet_->setObjectName(QStringLiteral("worksheet"));
    picturePage_->setObjectName(QStringLiteral("picturePage"));
    title_->setObjectName(QStringLiteral("title"));
    grid_->setObjectName(QStringLiteral("grid"));
    panel_->setObjectName(QStringLiteral("panel"));
    blankGrid_->setObjectName(QStringLiteral("blankGrid"));
    worksheet_->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("印刷するもの:"), worksheet_);
    form->addRow(QString(), picturePage_);
    form->addRow(QStringLiteral("タイトル(&T):"), title_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grid_);
    layout->addWidget(panel_);
    layout->addWidget(blankGrid_);
    layout->addStretch();
    for (QWidget* choice : {static_cast<QWidget*>(title_), static_cast<QWidget*>(grid_),
                            static_cast<QWidget*>(panel_), static_cast<QWidget*>(blankGrid_)})
        connect(worksheet_, &QRadioButton::toggled, choice, &QWidget::setEnabled);
    DescribeControls(*this);
}

bool PrintChoices::worksheet() const
{
    return worksheet_->isChecked();
}

WorksheetOptions PrintChoices::options(bool landscape, int decimals) const
{
    WorksheetOptions options;
    options.title = title_->text().trimmed().toStdU16String();
    options.landscape = landscape;
    options.grid = grid_->isChecked();
    options.panel = panel_->isChecked();
    options.blankGrid = blankGrid_->isChecked();
    options.decimals = decimals;
    return options;
}
