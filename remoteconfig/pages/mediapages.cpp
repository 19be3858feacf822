#include "mediapages.h"

HW_Audio_Board_Input_Widget::HW_Audio_Board_Input_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Hardware, 1201}})
{
}
