#include "mediapages.h"
