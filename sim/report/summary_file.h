// The summary file: one row of field results every DT steps.
#pragma once

#include <string_view>

#include "sim/model/records.h"
#include "support/layout.h"

namespace kelpo {

/// The banner, the title and the column headings.
void writeSummaryHead(LineWriter& summary, std::string_view TITLE);

void writeSummaryRow(LineWriter& summary, StepNumber KSTEP, float TIME,
                     const FieldResults& results);

}  // namespace kelpo
