#pragma once

#include "sheet/TasarimVerisi.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class TFrmYazdir;

// The new form dialog: name, timing-mark rows, columns and strip side of a form
// started from nothing. Devam sets the form settings and the header, then opens
// the design window for the new form and waits until it is closed.
class TFrmilkSatir : public QDialog
{
    Q_OBJECT

public:
    TFrmilkSatir(FormAyarlari &ayar, TasarimVerisi &veri, QWidget *parent = nullptr);
    ~TFrmilkSatir() override;

    // Devam copies the form name to the main window through this.
    std::function<void(const QString &)> formAdiAyarla;
    // Handed to the design window: receives the written-back document text.
    std::function<void(const QStringList &)> geriYazildi;
    // Handed to the design window for printing; it makes its own when null.
    TFrmYazdir *FrmYazdir = nullptr;

    QLineEdit *EdtFormAd = nullptr;
    QLineEdit *edttmsay = nullptr;
    QLineEdit *edtsutunsay = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr;   // "Devam"
    QPushButton *Button2 = nullptr;   // "Vazgeç"

protected:
    // Neither button is the cancel button, so Escape closes nothing.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Button1Click();
    void Button2Click();

    FormAyarlari &m_ayar;
    TasarimVerisi &m_veri;
};
