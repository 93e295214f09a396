#pragma once

class QCoreApplication;

// F1 opens "Hakkında" over whichever window of the program is active: the main
// window, the design window or any dialog. Installed once on the application;
// the filter lives as long as the application does.
void hakkindaTusunuKur(QCoreApplication *uygulama);
