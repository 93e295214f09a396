#pragma once

#include "sheet/SinavSablonu.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Soru Bloğu Ekle": the questions of one subject placed at a cell of the
// design: a name, how many questions, ABCDE or ABCD, at most how many rows a
// column and the first question's number. It hands the values back; the
// design window lays the block out and makes it one step.
class SoruBloguDiyalogu : public QDialog
{
    Q_OBJECT

public:
    explicit SoruBloguDiyalogu(QWidget *parent = nullptr);

    SoruBlogu degerler() const;

    QLineEdit *ad = nullptr;
    QSpinBox *soruSayisi = nullptr;
    QComboBox *secenekler = nullptr;
    QSpinBox *enFazlaSatir = nullptr;
    QSpinBox *ilkSoru = nullptr;
    QPushButton *tamam = nullptr;
    QPushButton *vazgec = nullptr;
};
