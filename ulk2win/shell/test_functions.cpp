// The two test functions that show what they are given in a trace box.
#include "ulk2win/convert/convert.h"
#include "ulk2win/shell/shell.h"

void fFunction1(std::string_view cCall) {
    const Value nRet = evaluate(cCall);
    fxMsgA(1, "fFunction1()", "nRet", nRet);
}

double fFunction2(double nA) {
    fxMsgA(1, "fFunction2()", "nA", nA);
    return nA * nA;
}
