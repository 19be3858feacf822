/*
 * Two placeholder pages show one centred notice each, and differ in when the label is fitted to
 * the page.
 */
#include "csystemconfig.h"

#include <QLabel>

CSystemConfig::CSystemConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CSystemConfig"));
    m_notice = new QLabel(tr("The local settings are not available yet"), this);
    m_notice->setAlignment(Qt::AlignCenter);
}

CSystemConfig::~CSystemConfig() = default;

// This page has no resize handler, so the notice keeps its old size until the next call.
void CSystemConfig::initLayout()
{
    m_notice->setGeometry(rect());
}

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
