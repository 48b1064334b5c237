// What the window tells a screen reader: the names and descriptions of the
// spoken table set on the components, and the interfaces Qt asks for first.
#pragma once

#include <QWidget>

#include <span>

namespace byteloom {

// Makes Qt ask this program's interfaces before its own, and puts the filter
// of screen_reader_events.h before the platform. Call once the application
// object exists.
void InstallAccessibleInterfaces();

// Sets the spoken table's names and descriptions on the window's components,
// given in the layout table's order. Call once the builder has named them.
void DescribeComponents(std::span<QWidget* const> components);

}  // namespace byteloom
