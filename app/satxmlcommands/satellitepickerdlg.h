#pragma once

#include "satellitesxml.h"

#include <QDialog>

#include <set>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;

/**
 * Lists the satellites of a satellites.xml, by position and name, with a
 * filter box that matches either, for picking the ones to add. The list
 * holds only the entries the filter lets through, so no key reaches a hidden
 * one; picks are kept while the filter changes. Add is offered while the
 * picked entries make at least one satellite and no more than the list has
 * room for.
 */
class CSatellitePickerDlg : public QDialog
{
    Q_OBJECT

public:
    CSatellitePickerDlg(const SatXmlFile& file, int room, QWidget* parent = nullptr);

    /** The picked entries of the file, in file order, shown or not. */
    std::vector<int> PickedEntries() const;

    QLineEdit* m_pFilter = nullptr;
    QListWidget* m_pList = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyFilter(const QString& text);
    void TakePicks();
    void UpdateRoom();
    QString EntryText(int entry) const;

    const SatXmlFile& m_file;
    int m_nRoom;
    std::set<int> m_picked;
    QLabel* m_pRoom = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
};
