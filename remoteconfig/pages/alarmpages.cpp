#include "alarmpages.h"

