/*
 * Shows one centred notice over the whole page; each resize stretches the label to the new
 * rectangle.
 */
#include "unavailablepage.h"

#include <QLabel>

UnavailablePage::UnavailablePage(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    m_notice = new QLabel(text, this);
    m_notice->setAlignment(Qt::AlignCenter);
}

UnavailablePage::~UnavailablePage() = default;

void UnavailablePage::resizeEvent(QResizeEvent *)
{
    m_notice->setGeometry(rect());
}
