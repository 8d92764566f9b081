// Data files of the shapes that users bring to Select, each as a user would write it, shared by
// the tests of Select and of the shape of a file.
#pragma once

#include <string>

// A comma file in the shape airports lists take: codes that start with digits, names in quotes
// that hold the delimiter, the latitude and longitude last.
inline const std::string kAirports =
    "iata,name,city,state,country,latitude,longitude\r\n"
    "00M,Thigpen ,Bay Springs,MS,USA,31.95376472,-89.23450472\r\n"
    "00R,Livingston Municipal,Livingston,TX,USA,30.68586111,-95.15872222\r\n"
    "01G,\"Perry-Warsaw, \"\"North\"\"\",Perry,NY,USA,42.74134667,-78.05208056\r\n"
    "03D,\"Union County, Troy Shelton\",Memphis,MO,USA,40.44725889,-92.22696056\r\n"
    "04M,Calhoun County,Pittsboro,MS,USA,33.93011222,-89.34285194\r\n";

// The same shape with codes of which some read as numbers ("0E0", "4E9", "0D1") among codes
// that start with digits and codes of letters.
inline const std::string kAirportCodes =
    "iata,name,city,state,country,latitude,longitude\r\n"
    "00M,Thigpen ,Bay Springs,MS,USA,31.95376472,-89.23450472\r\n"
    "00R,Livingston Municipal,Livingston,TX,USA,30.68586111,-95.15872222\r\n"
    "0D1,South Haven,South Haven,MI,USA,42.35125,-86.25614\r\n"
    "0E0,Moriarty,Moriarty,NM,USA,34.97769278,-106.0009131\r\n"
    "4E9,Kern Valley,Kernville,CA,USA,35.72878861,-118.4198633\r\n"
    "ABQ,Albuquerque International,Albuquerque,NM,USA,35.04022222,-106.6091944\r\n"
    "BTR,\"Baton Rouge, Metropolitan\",Baton Rouge,LA,USA,30.53316083,-91.14963444\r\n";

// A file without a header line, apart by blanks, its first row holding the largest values, as
// gnuplot's silver.dat does.
inline const std::string kSilver =
    "10.000000 280.000000 16.733201\r\n20.000000 260.700000 16.145901\r\n"
    "30.000000 245.100000 15.655000\r\n40.000000 231.400000 15.211800\r\n"
    "50.000000 217.500000 14.747900\r\n60.000000 206.400000 14.366600\r\n";

// Cities apart by TABs, without a header line: name, country, population, and the latitude and
// longitude written with a degree sign.
inline const std::string kCities =
    "Paris\tFrance\t2193031\t48.86\u00b0\t2.34\u00b0\r\n"
    "Lyon\tFrance\t513275\t45.76\u00b0\t4.84\u00b0\r\n"
    "Berlin\tGermany\t3644826\t52.52\u00b0\t13.40\u00b0\r\n"
    "Madrid\tSpain\t3223334\t40.42\u00b0\t-3.70\u00b0\r\n"
    "Lisboa\tPortugal\t544851\t38.72\u00b0\t-9.14\u00b0\r\n";

// A file shaped as gnuplot's soundvel.dat: four comment lines, a blank line, one more comment
// line and a blank line above the data, apart by blanks.
inline const std::string kSoundVelocity =
    "# Sound velocity in sea water\r\n# c in m/s against depth z in m\r\n"
    "# after the tables of 1990\r\n# 3 columns: z, c, t\r\n\r\n# z c t\r\n\r\n"
    "0 1500.2 20.1\r\n10 1500.9 19.8\r\n20 1501.7 19.2\r\n50 1502.3 17.5\r\n";

// A data base export: 20 comment lines above the rows, apart by commas.
inline std::string exportWithComments() {
    std::string text;
    for (int line = 1; line <= 20; ++line)
        text += "# export of table samples, part " + std::to_string(line) + " of 20\r\n";
    return text + "1,0.5,7\r\n2,0.7,9\r\n3,0.6,8\r\n";
}

// A finance table: one comment line above its header line.
inline const std::string kFinance =
    "# Daily closes, February 2003\r\nday,open,close\r\n27,8.1,8.3\r\n28,8.3,8.2\r\n";

// A tag's dive log: comment lines above the data, the last of other words and numbers.
inline const std::string kDiveLog =
    "#TAG = 1234\r\n#SPECIES = BLUEFIN\r\n#DEPLOYED 2009\r\n#ANGLER = SMITH\r\n"
    "#NETWORK = DORSAL   10   4  NEW\r\n0 12.5 18.1\r\n60 40.2 17.9\r\n120 55.0 17.2\r\n";

// A data set below a count line, as machine-learning sets are written: rows, measurements and
// the names of the classes, then rows of four measurements and a class number.
inline const std::string kCountLine =
    "150,4,setosa,versicolor,virginica\r\n5.1,3.5,1.4,0.2,0\r\n7.0,3.2,4.7,1.4,1\r\n"
    "6.3,3.3,6.0,2.5,2\r\n4.9,3.0,1.4,0.2,0\r\n6.4,3.2,4.5,1.5,1\r\n5.8,2.7,5.1,1.9,2\r\n";

// A file of the shape of a table of stock prices: a header names every series, and some of
// them have no number for many lines, more than Select looks at first, before their first.
inline std::string lateSeries() {
    std::string text = "day,AAPL,AMZN,DELL,GOOGL,IBM\r\n";
    for (int day = 1; day <= 120; ++day) {
        const auto from = [day](int first) {
            return day < first ? std::string() : std::to_string(day % 13 + first / 10) + ".5";
        };
        text += std::to_string(day) + "," + from(1) + "," + from(75) + "," + from(110) + "," +
                from(90) + "," + from(1) + "\r\n";
    }
    return text;
}

// A header naming fewer columns than its rows hold: a date, a time and four values named, then
// more values without names, as loggers write them.
inline std::string unnamedValues() {
    std::string text = "Date Time Val1 Val2 Val3 Val4\r\n";
    for (int row = 1; row <= 5; ++row) {
        const std::string day = std::to_string(row);
        text.append("2015-01-0").append(day).append(" 0").append(day).append(":00:00");
        for (int c = 3; c <= 12; ++c)
            text.append(" ").append(std::to_string(c * 10 + row));
        text.append("\r\n");
    }
    return text;
}

// A TAB table of orbits: comment lines, a header written as a comment above a bare comment mark,
// the nine planets, blank lines, then minor planets and comets whose names and last fields hold
// blanks ("Tempel 1", " JPL 26"), more of them than of the planets.
inline std::string orbits() {
    std::string text =
        "# Orbits of the planets, minor planets and comets\r\n"
        "# name\ta (AU)\te\ti (deg)\tperiod (d)\r\n#\r\n";
    for (const char* planet :
         {"Mercury\t0.387\t0.2056\t7.00\t87.97", "Venus\t0.723\t0.0068\t3.39\t224.70",
          "Earth\t1.000\t0.0167\t0.00\t365.26", "Mars\t1.524\t0.0934\t1.85\t686.98",
          "Jupiter\t5.203\t0.0484\t1.30\t4332.59", "Saturn\t9.537\t0.0539\t2.49\t10759.22",
          "Uranus\t19.19\t0.0473\t0.77\t30688.5", "Neptune\t30.07\t0.0086\t1.77\t60182",
          "Pluto\t39.48\t0.2488\t17.14\t90560"})
        text.append(planet).append("\r\n");
    text += "\r\n\r\n";
    for (const char* small : {"1 Ceres\t2.767\t0.0785\t10.59\t1680\t JPL 48",
                              "2 Pallas\t2.772\t0.2305\t34.84\t1686\t JPL 62",
                              "3 Juno\t2.669\t0.2562\t12.99\t1594\t JPL 110",
                              "4 Vesta\t2.362\t0.0887\t7.14\t1325\t JPL 35",
                              "5 Astraea\t2.574\t0.1911\t5.37\t1509\t JPL 120",
                              "6 Hebe\t2.425\t0.2017\t14.74\t1379\t JPL 93",
                              "7 Iris\t2.385\t0.2297\t5.52\t1345\t JPL 117",
                              "8 Flora\t2.201\t0.1564\t5.89\t1193\t JPL 108",
                              "9 Metis\t2.386\t0.1231\t5.58\t1346\t JPL 116",
                              "10 Hygiea\t3.139\t0.1125\t3.83\t2031\t JPL 99",
                              "11 Parthenope\t2.452\t0.1000\t4.63\t1402\t JPL 80",
                              "433 Eros\t1.458\t0.2229\t10.83\t643\t JPL 659",
                              "9P/Tempel 1\t3.145\t0.5096\t10.47\t2037\t JPL 26\t2005",
                              "1P/Halley\t17.83\t0.9671\t162.26\t27510\t JPL J863/77\t1986",
                              "2P/Encke\t2.215\t0.8483\t11.78\t1204\t JPL 102\t2023",
                              "19P/Borrelly\t3.590\t0.6377\t30.32\t2485\t JPL 112\t2022",
                              "81P/Wild 2\t3.451\t0.5376\t3.24\t2341\t JPL 95\t2022"})
        text.append(small).append("\r\n");
    return text;
}

// Share prices dated with a month's name, as a finance site exports them, newest first.
inline const std::string kSharePrices =
    "Date,Open,High,Low,Close,Volume\r\n19-Sep-03,29.76,29.97,29.52,29.96,92433800\r\n"
    "18-Sep-03,28.49,29.51,28.42,29.50,67268096\r\n17-Sep-03,28.76,28.95,28.47,28.50,47221600\r\n"
    "16-Aug-03,28.41,28.95,28.32,28.90,52060600\r\n15-Jul-03,28.37,28.61,28.33,28.36,41432300\r\n";

// A data set of tumours below a count line narrower than its rows: the rows, the 30 measures and
// the names of the two classes, over rows of the 30 measures and the class.
inline std::string tumours() {
    std::string text = "569,30,malignant,benign\r\n";
    for (int row = 0; row < 6; ++row) {
        text.append(std::to_string(10 + row)).append(".5");
        for (int c = 1; c < 30; ++c)
            text.append(",")
                .append(std::to_string(c + row))
                .append(".")
                .append(std::to_string(c % 7));
        text.append(",").append(std::to_string(row % 2)).append("\r\n");
    }
    return text;
}

// A data set of wines below a count line of other width: 178 rows, 13 measures, three classes.
inline const std::string kWines =
    "178,13,class_0,class_1,class_2\r\n"
    "14.23,1.71,2.43,15.6,127,2.8,3.06,.28,2.29,5.64,1.04,3.92,1065,0\r\n"
    "13.2,1.78,2.14,11.2,100,2.65,2.76,.26,1.28,4.38,1.05,3.4,1050,0\r\n"
    "13.16,2.36,2.67,18.6,101,2.8,3.24,.3,2.81,5.68,1.03,3.17,1185,0\r\n"
    "12.37,.94,1.36,10.6,88,1.98,.57,.28,.42,1.95,1.05,1.82,520,1\r\n";

// A data set of houses below a count line of two numbers alone, 506 rows and 13 measures, and a
// header that names the 13 measures and the price.
inline const std::string kHouses =
    "506,13\r\nCRIM,ZN,INDUS,CHAS,NOX,RM,AGE,DIS,RAD,TAX,PTRATIO,B,LSTAT,MEDV\r\n"
    "0.00632,18,2.31,0,0.538,6.575,65.2,4.09,1,296,15.3,396.9,4.98,24\r\n"
    "0.02731,0,7.07,0,0.469,6.421,78.9,4.9671,2,242,17.8,396.9,9.14,21.6\r\n"
    "0.02729,0,7.07,0,0.469,7.185,61.1,4.9671,2,242,17.8,392.83,4.03,34.7\r\n"
    "0.03237,0,2.18,0,0.458,6.998,45.8,6.0622,3,222,18.7,394.63,2.94,33.4\r\n";

// Ranges of network addresses of four numbers joined by "." and their country.
inline const std::string kDottedRanges =
    "1.0.0.0,1.0.0.255,AU\r\n1.0.1.0,1.0.3.255,CN\r\n"
    "1.0.4.0,1.0.7.255,AU\r\n1.0.8.0,1.0.15.255,CN\r\n";

// Ranges of network addresses and their country: groups of hexadecimal digits joined by ":",
// some of which ("2d93", "2e30") a reading of numbers in exponent form would take for numbers.
inline const std::string kAddressRanges =
    "2001:4:112::,2001:4:112:ffff:ffff:ffff:ffff:ffff,US\r\n"
    "2001:67c:2d93::,2001:67c:2d93:ffff:ffff:ffff:ffff:ffff,DE\r\n"
    "2e30:7::,2e30:7:ffff:ffff:ffff:ffff:ffff:ffff,NL\r\n"
    "2d93:1:3e8::,2d93:1:3e8:ffff:ffff:ffff:ffff:ffff,FR\r\n";
