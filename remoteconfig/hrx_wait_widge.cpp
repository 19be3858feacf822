/*
 * Shows one line of text at the top of the page, a waiting message by default; setText and text
 * work straight on the label, with no copy kept beside it.
 */
#include "hrx_wait_widge.h"

#include <QLabel>
#include <QVBoxLayout>

HRX_Wait_Widge::HRX_Wait_Widge(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
    m_label = new QLabel(tr("Get System Config Information..."), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 25, 25, 0);
    layout->addWidget(m_label);
    layout->setAlignment(Qt::AlignTop);
}

HRX_Wait_Widge::~HRX_Wait_Widge() = default;

void HRX_Wait_Widge::setText(const QString &text)
{
    m_label->setText(text);
}

QString HRX_Wait_Widge::text() const
{
    return m_label->text();
}
