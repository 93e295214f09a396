#pragma once

#include "sheet/SinavSablonu.h"
#include "sheet/TasarimVerisi.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// What the new form dialog hands back: the form as the user set it up.
struct YeniFormDegerleri
{
    QString formAdi;
    FormAyarlari ayar;
    // The header line: the counts exactly as typed; the form name is not in it.
    QString baslik;
    // The design window's caption for this form.
    QString pencereBasligi;
    // An exam sheet from the template: its fields and notes go into the new
    // design as one undo step.
    std::optional<SinavFormu> sablon;
};

// The new form dialog: name, timing-mark rows, columns and strip side of a form
// started from nothing. The boxes are checked as they are typed: an empty
// name or a count the sheet cannot hold is marked at its box, and Devam
// (or Enter) goes nowhere but to that box until it is right. Devam hands
// the form to `devam` and closes once that returns: whoever opened the dialog opens the design in it, so the dialog
// stays open under the design window until that is closed.
class TFrmilkSatir : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmilkSatir(QWidget *parent = nullptr);
    ~TFrmilkSatir() override;

    std::function<void(const YeniFormDegerleri &)> devam;

    QLineEdit *EdtFormAd = nullptr;
    QLineEdit *edttmsay = nullptr;
    QLineEdit *edtsutunsay = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr;   // "Devam"
    QPushButton *Button2 = nullptr;   // "Vazgeç"
    QPushButton *BtnSablon = nullptr; // "Şablon...": an exam sheet from a few numbers

    // What is wrong with the text of a box (the name, the row or the column
    // count), in words for the user; empty when it is right.
    QString kutuHatasi(const QLineEdit *kutu) const;

protected:
    // Neither button is the cancel button, so Escape closes nothing.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Button1Click();
    void Button2Click();
    void sablonClick();
    // Shows at the box what is wrong with it (or that nothing is any more).
    void kutuyuIsaretle(QLineEdit *kutu);
};
