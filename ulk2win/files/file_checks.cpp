// The confirmation box and the checks of files before they are read or written.
#include "ulk2win/files/files.h"

namespace {

constexpr int kStyleFlags = 65536 + 65536;

const char* const kWarningTitle = " Warning! ";
const char* const kDestroyTitle = " Warning, file will be destroyed!";

void tellMissing(const std::string& name, bool lBeep, bool lMess) {
    if (lBeep) MessBeep();
    if (!lMess) return;
    // A folder's name is there: "doesnt exist" would send the user looking for a typing error.
    const char* const told =
        ISDIR(name) ? " This is a folder, not a file! " : " File doesnt exist! ";
    fConfirm(told + name, kWarningTitle, kIconStop, kButtonsOk);
}

void tellBusy(const std::string& name) {
    fConfirm(" File may be busy! " + name, kWarningTitle, kIconStop, kButtonsOk);
}

// Whether the file opens in this mode; it is closed again at once.
bool opens(std::string_view name, int mode) {
    const int handle = FOPEN(name, mode);
    FCLOSE(handle);
    return handle >= 0;
}

// Whether the file is there and refuses to be opened for writing.
bool deniesWriting(std::string_view name) {
    const int handle = FOPEN(name, kOpenReadWrite);
    if (handle >= 0) {
        FCLOSE(handle);
        return false;
    }
    return FERROR() == kAccessDenied;
}

}  // namespace

bool fConfirm(std::string_view cContent, std::string_view cTitle, int cZnak, int cZnakYesNo) {
    // Every Yes of a question here gives something up (a file, this run's description), so
    // that Enter answers No, as Esc does.
    const int defaultButton = cZnakYesNo == kButtonsYesNo ? kDefaultButton2 : 0;
    return ConfirmBox(Ref<XbpWindow>(), cContent, cTitle, cZnakYesNo,
                      cZnak + defaultButton + kStyleFlags) == kAnswerYes;
}

std::string whyNotWritten(const std::string& name) {
    if (ISDIR(name)) return name + " is a folder.";
    const std::string folder = fGetDir(Value(name));
    if (!folder.empty() && !ISDIR(folder)) return "The folder of " + name + " does not exist.";
    if (deniesWriting(name)) return name + " is there without the rights to write it.";
    return name + " could not be written: no rights to its folder, or a full disk.";
}

bool fFileExist(const Value& cFile, bool lBeep, bool lMess) {
    if (EMPTY(cFile) || !cFile.isText()) return false;
    const std::string name = cFile.str();
    if (!FILEEXISTS(name)) {
        tellMissing(name, lBeep, lMess);
        return false;
    }
    // The file is only to be read: read access is enough.
    if (opens(name, kOpenRead)) return true;
    if (lBeep) MessBeep();
    if (lMess) tellBusy(name);
    return false;
}

bool fFileExistE(const Value& cFile, bool lBeep) {
    if (EMPTY(cFile) || !cFile.isText()) return false;
    if (FILEEXISTS(cFile.text())) return true;
    tellMissing(cFile.str(), lBeep, true);
    return false;
}

bool fFileBusy(std::string_view cFile, bool lBeep, bool lMess) {
    if (!FILEEXISTS(cFile) || opens(cFile, kOpenReadWrite)) return false;
    if (lMess) {
        if (lBeep) MessBeep();
        tellBusy(std::string(cFile));
    }
    return true;
}

bool fFileFree(const Value& cFile, const Value&) {
    if (EMPTY(cFile) || !cFile.isText() || !FILEEXISTS(cFile.text())) return true;
    const std::string name = cFile.str();
    // A file that cannot be written is not free, whatever the answer would be.
    if (fFileBusy(name)) return false;
    return fConfirm(name + " Continue?", kDestroyTitle, kIconQuestion, kButtonsYesNo);
}

bool fFileOver(const Value& cFile, bool lBeep) {
    if (EMPTY(cFile) || !cFile.isText()) return false;
    const std::string name = cFile.str();
    if (fFileBusy(name, lBeep, true)) return false;
    if (!FILEEXISTS(name)) return true;
    return fConfirm(name + ", file exist! Overwrite? (Y/N): ", kDestroyTitle, kIconQuestion,
                    kButtonsYesNo);
}
