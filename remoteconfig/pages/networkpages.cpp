#include "networkpages.h"
