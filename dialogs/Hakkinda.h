#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Hakkında": the program's name, version and licence, and the keyboard
// shortcuts a user cannot see on any button. Opened with F1 from any window.
class Hakkinda : public QDialog
{
    Q_OBJECT

public:
    explicit Hakkinda(QWidget *parent = nullptr);

    QLabel *adEtiketi = nullptr;
    QLabel *surumEtiketi = nullptr;
    QLabel *lisansEtiketi = nullptr;
    QPushButton *tamamDugmesi = nullptr;

    // The version the build was made from, e.g. "0.1".
    static QString surum();
};
