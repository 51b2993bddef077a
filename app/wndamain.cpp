#include "wndamain.h"
