#pragma once

// What the tests of the product's designs share: finding a design and its
// controls, building it, and reading what a user sees of it.

#include "platform/ComponentRegistry.h"
#include "platform/Result.h"
#include "samples/FormDescription.h"
#include "samples/FormWidget.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace designtesting {

// The design built into the program, or null (with the reason logged).
const samples::FormDescription *design(const QString &name);

platform::Result<std::unique_ptr<samples::FormWidget>> build(const QString &name,
                                                              const platform::ComponentRegistry &registry);
// Built with every class there; null (with the reason logged) on a failure.
std::unique_ptr<samples::FormWidget> build(const QString &name);

// A control by its label, "TxtPerz" or "Label1(3)".
QWidget *controlOf(const QWidget &root, const QString &label);

// The design's own control with that label, "SsTab4" or "Combo1(0)", or
// null: a nested user control may hold controls of the same names, which
// are not the design's.
QWidget *ownControl(const QWidget &root, const QString &label);

// Makes every tab control above the control show the page that holds it.
void bringIntoView(QWidget *control, const QWidget &root);

// "TxtPerz" or "Label1(3)" for a record.
QString recordLabel(const samples::ControlRecord &record);

// The record with that label, or null.
const samples::ControlRecord *findRecord(const samples::ControlRecords &records, const QString &label);

// The containers above a record, "FrameMain/Frame1(2)/Frame2Ci"; false when
// the design has no such record.
bool findPath(const samples::ControlRecords &records, const QString &label, QStringList &path);

// Every record below these, depth first, the given ones included.
int countRecords(const samples::ControlRecords &records);

// The design's own controls that a user sees on the root at its size, sorted:
// shown themselves and in every container above, and not cut off entirely by
// a container's edges. A nested user control counts as one control.
QStringList shownControls(const samples::FormWidget &root, const samples::FormDescription &description);

// "Kind n, Kind n, ..." as a map.
std::map<std::string, int> kindCounts(const QString &list);

// "0..54" or "0, 1, 3..5" as the list of indices.
std::vector<std::uint16_t> indexList(const QString &ranges);

// Space-separated labels, sorted.
QStringList sortedList(const QString &labels);

} // namespace designtesting
