#include "dialogs/FrmSatiru.h"

// Placeholder bodies; the real dialog is being written.
TFrmSatir::TFrmSatir(int tmSayi, FmtSatiri &satir, QWidget *parent)
    : QDialog(parent), m_tmSayi(tmSayi), m_satir(satir)
{
}
TFrmSatir::~TFrmSatir() = default;
void TFrmSatir::doldur() {}
AlanDegerleri TFrmSatir::degerler() const { return {}; }
