#include "dialogs/FrmilkSatiru.h"

// Placeholder bodies; the real dialog is being written.
TFrmilkSatir::TFrmilkSatir(FormAyarlari &ayar, TasarimVerisi &veri, QWidget *parent)
    : QDialog(parent), m_ayar(ayar), m_veri(veri)
{
}
TFrmilkSatir::~TFrmilkSatir() = default;
