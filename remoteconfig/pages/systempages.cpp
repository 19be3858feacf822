#include "systempages.h"

#include "remoteconfighelper.h"

#include <QLabel>
#include <QLayout>

SY_Account_Widget::SY_Account_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Get, 203}})
{
}

SY_DevLanguage_Widget::SY_DevLanguage_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Get, 205}})
{
}

SY_Log_Widget::SY_Log_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Get, 204}})
{
}

SY_TimeMaintain_Widget::SY_TimeMaintain_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Get, 206}})
{
}

SY_VersionInfor_Widget::SY_VersionInfor_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{SystemControl, 1012}, {SystemControl, 1019}})
{
}

SY_SystemMaintain_Widget::SY_SystemMaintain_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{SystemControl, 1700}})
{
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("m_lblHint"));
    m_hint->setWordWrap(true);
    layout()->addWidget(m_hint);
}

QString SY_SystemMaintain_Widget::hintText() const
{
    return m_hint->text();
}

void SY_SystemMaintain_Widget::onFuncCodeResponse(const char *text, int command)
{
    countRefresh(command, text);
    m_funcCodes = QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void SY_SystemMaintain_Widget::onRebootBtnClicked()
{
    RemoteConfigHelper::instance().getNetDVRSystemControl(m_loginHandle, 1007, 0, "", m_channel);
}

void SY_SystemMaintain_Widget::setHintText(const QString &text)
{
    m_hint->setText(text);
}
