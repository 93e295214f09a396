#include "design/FrmDesignu.h"

// Placeholder bodies; the real window is being written.
TFrmDesign::TFrmDesign(FormAyarlari &ayar, TasarimVerisi &veri, QWidget *parent)
    : QDialog(parent), m_ayar(ayar), m_veri(veri)
{
    setWindowTitle(QStringLiteral("FMT Dizayn"));
}
TFrmDesign::~TFrmDesign() = default;
void TFrmDesign::seritiGoster() {}
void TFrmDesign::resimYukseklikleri(int, int) {}
void TFrmDesign::setBevel1(const QRect &r) { m_bevel1 = r; }
QRect TFrmDesign::bevel1Rect() const { return m_bevel1; }
void TFrmDesign::Alanolustur(int, const AlanDegerleri &) {}
void TFrmDesign::done(int r) { QDialog::done(r); }
