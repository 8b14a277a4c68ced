#pragma once

#include "satellitesxml.h"

#include <QDialog>

#include <vector>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;

/**
 * Lists the satellites of a satellites.xml, by position and name, with a
 * filter box that matches either, for picking the ones to add. No more can be
 * picked than the list has room for.
 */
class CSatellitePickerDlg : public QDialog
{
    Q_OBJECT

public:
    CSatellitePickerDlg(const SatXmlFile& file, int room, QWidget* parent = nullptr);

    /** The picked entries of the file, in file order. */
    std::vector<int> PickedEntries() const;

    QLineEdit* m_pFilter = nullptr;
    QListWidget* m_pList = nullptr;

private:
    void ApplyFilter(const QString& text);
    void UpdateRoom();

    int m_nRoom;
    QLabel* m_pRoom = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
};
