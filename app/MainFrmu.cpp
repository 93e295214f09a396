#include "app/MainFrmu.h"

TMainFrm::TMainFrm(TFrmYazdir *yazdir, QWidget *parent) : QWidget(parent), FrmYazdir(yazdir) {}
