/*
 * Turns a release of any mouse button into clicked().
 */
#include "mylabel.h"

MyLabel::MyLabel(QWidget *parent)
    : QLabel(parent)
{
}

void MyLabel::mouseReleaseEvent(QMouseEvent *)
{
    emit clicked();
}
