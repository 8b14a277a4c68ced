#pragma once

#include "jobsheet.h"

#include <QPageSize>

class QLocale;
class QPagedPaintDevice;

/**
 * The job sheet on paper: a header with the list's file name, the site and
 * the date, a row per satellite (the transponders under each on request),
 * the sky picture, page numbers. The same pages go to a printer and a PDF.
 */
class JobSheetPages
{
    Q_DECLARE_TR_FUNCTIONS(JobSheet)

public:
    /** Paints every page on the device; returns how many there were. */
    static int Paint(QPagedPaintDevice& device, const JobSheetData& sheet);
    /** Letter where the locale measures in inches, A4 elsewhere. */
    static QPageSize::PageSizeId PageSizeFor(const QLocale& locale);
    /** Writes the sheet as a PDF through QPdfWriter; false with a message when it could not. */
    static bool WritePdf(const QString& path, const JobSheetData& sheet, QString& error);
    /** The same into memory. */
    static QByteArray PdfBytes(const JobSheetData& sheet);
};
