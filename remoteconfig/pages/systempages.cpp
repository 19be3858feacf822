#include "systempages.h"
