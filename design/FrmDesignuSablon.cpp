// The design window's answer sheet and question block: the choice of the page
// the print buttons draw, and a block of questions placed at a cell as one
// undo step.

#include "design/FrmDesignu.h"

#include "common/Komut.h"
#include "dialogs/SoruBloguDiyalogu.h"
#include "document/FmtSatiri.h"
#include "document/Sayi.h"
#include "sheet/CevapKagidi.h"
#include "sheet/SablonKomutu.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/SinavSablonu.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

void TFrmDesign::sablonBilesenleriniKur()
{
    // Below the buttons, so none of them moves; the problem list follows it.
    const QPushButton *sonDugme = Panel1->findChild<QPushButton *>(QStringLiteral("BtnTarama"));
    CevapKagidi = new QCheckBox(tr("Cevap kâğıdı"), Panel1);
    CevapKagidi->setObjectName(QStringLiteral("CevapKagidi"));
    CevapKagidi->setToolTip(tr("Yazdır, PDF Kaydet ve Önizleme yerleşim provası yerine öğrencilerin dolduracağı "
                               "cevap kâğıdını çizer: beyaz sayfa, zamanlama işaretleri, alanların kabarcıkları, "
                               "başlıklar, soru numaraları ve metinler"));
    CevapKagidi->adjustSize();
    // In line with the buttons, or further left when its text would reach
    // past the panel at its narrowest.
    const int x = std::clamp(Panel1->minimumWidth() - CevapKagidi->width(), 0, 8);
    CevapKagidi->move(x, sonDugme->geometry().bottom() + 6);

    SoruBloguEkle1 = Popup1->addAction(tr("Soru Bloğu Ekle..."));
    SoruBloguEkle1->setObjectName(QStringLiteral("SoruBloguEkle1"));
    connect(SoruBloguEkle1, &QAction::triggered, this, [this] { komut(this, [this] { SoruBloguEkle1Click(); }); });
}

std::function<void(QPainter &, const QRectF &)> TFrmDesign::baskiCizici() const
{
    if (CevapKagidi && CevapKagidi->isChecked())
        return cevapKagidi::tasarimCizici(*m_model, QString());
    const sayfaCizimi::SayfaTanimi sayfa = sayfaCiktisi::tasarimSayfasi(*m_model, m_model->ayar());
    return [sayfa](QPainter &p, const QRectF &kutu) { sayfaCiktisi::kutuyaCiz(p, kutu, sayfa); };
}

void TFrmDesign::SoruBloguEkle1Click()
{
    // The cell where the menu was asked for: the block's top-left, its
    // caption's row and its numbers' column.
    const QPoint hucre(std::clamp(geo::kes(SagTikX), 0, geo::SutunAdedi - 1), std::max(geo::kes(SagTikY), 0));
    SoruBloguDiyalogu dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The form's declared columns (the header's count, from the strip).
    const int sutunSayisi = sayiVeyaSifir(FmtBasligi::oku(m_model->baslik()).sutunSayisi);
    const auto [sol, sag] = kullanilanSutunlar(sutunSayisi, m_model->ayar().TMSolda);
    const SablonParcasi parca = soruBlogu(dlg.degerler(), hucre, m_model->ayar().TMSayi, sol, sag);
    parcayiKoy(*m_model, parca, tr("Soru bloğu ekle"));
}
