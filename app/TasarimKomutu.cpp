#include "app/MainFrmu.h"

// The design command; until the design road is wired it stops where the design
// window would open.
void TMainFrm::Button1Click() {}
