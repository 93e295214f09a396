#pragma once

#include "sheet/SinavSablonu.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Sınav Şablonu": an exam sheet from a few numbers. The new form dialog
// opens it with its own settings; "Oluştur" lays the sheet out and closes
// only when it fits (otherwise the error box says what does not fit and by
// how much, and the numbers stay to be changed).
class SinavSablonuDiyalogu : public QDialog
{
    Q_OBJECT

public:
    explicit SinavSablonuDiyalogu(QWidget *parent = nullptr);

    // The form's settings as the new form dialog holds them.
    void ayarla(const QString &formAdi, int tmSayi, int sutunSayisi, bool tmSolda);

    // The numbers as they stand (the table read leniently: text that is no
    // number counts as 0).
    SinavSablonu girdi() const;
    // The sheet laid out by "Oluştur".
    const SinavFormu &form() const { return m_form; }

    QLineEdit *formAdi = nullptr;
    QSpinBox *tmSayi = nullptr;
    QSpinBox *sutunSayisi = nullptr;
    QComboBox *taraf = nullptr;         // "SAĞDA" 0, "SOLDA" 1
    QSpinBox *ogrenciNo = nullptr;
    QSpinBox *adHarf = nullptr;
    QSpinBox *sinif = nullptr;
    QLineEdit *subeler = nullptr;
    QComboBox *kitapcik = nullptr;
    QSpinBox *enFazlaSatir = nullptr;
    QTableWidget *dersler = nullptr;    // name, questions, choices
    QPushButton *dersEkle = nullptr;
    QPushButton *dersSil = nullptr;
    QPushButton *olustur = nullptr;
    QPushButton *vazgec = nullptr;

private:
    void dersSatiri(const QString &ad, int soru, int secenek);
    void olusturClick();

    SinavFormu m_form;
};
