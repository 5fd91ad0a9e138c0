#pragma once

class QWidget;

// Asks the update service whether a newer version exists and offers its download page.
// With `quiet`, only an available update is shown. While one check runs, another does nothing.
void checkForUpdate(QWidget *parent, bool quiet);
