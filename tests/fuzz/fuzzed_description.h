// The description fields that the data-file fuzz targets take from the input's bytes, so that
// the graph run and "Min,Max" meet the same kinds of descriptions.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace fuzz {

// A column list of up to `most` numbers from 0 to `highest`; 0 and columns beyond the rows are
// wrong ones that the reading must refuse.
inline std::string columnList(FuzzedDataProvider& input, const std::string& delimiter, int most,
                              int highest) {
    std::string list;
    const int count = input.ConsumeIntegralInRange(0, most);
    for (int i = 0; i < count; ++i)
        list += std::to_string(input.ConsumeIntegralInRange(0, highest)) + delimiter;
    return list;
}

// A fresh start's description of `dataFile` with its delimiter, skipped lines, labels read from
// the file, columns, pairs, X as text and logarithmic axes from the input.
inline Array description(FuzzedDataProvider& input, const std::string& dataFile, int most,
                         int highest) {
    static const char* const kDelimiters[] = {",", " ", "\t", ";"};
    const std::string delimiter = kDelimiters[input.ConsumeIntegralInRange(0, 3)];
    Array pod = fSuperPlotStartUp();
    pod[kPlotDataFile] = dataFile;
    pod[kPlotDelimiter] = delimiter;
    pod[kPlotSkipLines] = std::to_string(input.ConsumeIntegralInRange(0, 2));
    pod[kPlotReadFromFile] = Array{input.ConsumeBool(), input.ConsumeBool()};
    pod[kPlotXColumns] = columnList(input, delimiter, most, highest);
    pod[kPlotYColumns] = columnList(input, delimiter, most, highest);
    pod[kPlotXYPairs] = input.ConsumeBool();
    pod[kPlotXAsString] = input.ConsumeBool();
    pod[kPlotLog] = Array{input.ConsumeBool(), input.ConsumeBool()};
    return pod;
}

}  // namespace fuzz
