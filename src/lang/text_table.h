// The numbered table of user-interface texts: messages, message-box captions,
// status-bar words and the file-type filter. Texts are UTF-8.
#pragma once

#include <array>
#include <string>

namespace tv {

inline constexpr int kTextCount = 256;
using TextTable = std::array<std::string, kTextCount>;

// Indices of the texts the program itself shows.
enum TextId : int {
    kTextRowError = 0,
    kTextInformation = 1,
    kTextConfirm = 2,
    kTextWarning = 3,
    kTextError = 4,
    kTextModified = 5,
    kTextPoints = 6,
    kTextFps = 7,
    kTextSaveChanges = 8,
    kTextNoComponent = 9,
    kTextLanguageMissing = 10,
    kTextResetQuestion = 11,
    kTextUntitled = 12,
    kTextFileFilter = 13,
    kTextDiskWriteError = 14,
    kTextUnableToSave = 15,
    kTextDiskFull = 16,
    kTextCannotOpen = 17,
    kTextDiskReadError = 18,
    kTextNotAnObject = 19,
    kTextCorrupt = 20,
    kTextNewerVersion = 21,
    kTextFlatImage = 22,
    kTextDosVersion = 23,
    kTextTooManyPoints = 24,
    kTextExportMenu = 25,
    kTextExportCaption = 26,
    kTextExportFilter = 27,
    kTextExportScale = 28,
    kTextExporting = 29,
    kTextUnableToExport = 30,
    kTextFlipNormalSide = 31,
    kTextFlipWholeStroke = 32,
    kTextNormalsOutward = 33,
    kTextCoordinates = 34,
    kTextExportWall = 35,
    kTextExportDone = 36,
    // The system's causes of failed file operations (failure_cause.h), and the messages
    // of recovery copies, changed files and limits on language files.
    kTextCauseReadOnlyFileSystem = 60,
    kTextCausePermissionDenied = 61,
    kTextCauseIsAFolder = 62,
    kTextCauseNoSuchFolder = 63,
    kTextCauseFileTooLarge = 64,
    kTextCauseNoSpace = 65,
    kTextCauseIoError = 66,
    kTextCauseNameTooLong = 67,
    kTextCauseOther = 68,
    kTextDiskFullSaving = 69,
    kTextDiskFullExporting = 70,
    kTextLanguageTooLarge = 71,
    kTextMoreWarnings = 72,
    kTextListFull = 73,
    kTextChangedOnDisk = 74,
    kTextRestoreQuestion = 75,
    kTextRecoveryDamaged = 76,
    kTextRecoveryFailed = 77,
    kTextUnableToWrite = 78,
    kTextStrokesLeftOut = 40,
    kTextCutAtAxis = 41,
    kTextCrossingResolved = 42,
    kTextThinParts = 43,
    kTextLowParts = 44,
    kTextNothingToExport = 45,
    kTextFrontView = 80,
    kTextBackView = 81,
    kTextLeftView = 82,
    kTextRightView = 83,
    kTextTopView = 84,
    kTextBottomView = 85,
    kTextIsometricView = 86,
    kTextResetView = 87,
    // The points window: its column headers, the words of its link column and its messages.
    kTextPointNumber = 90,
    kTextPointX = 91,
    kTextPointY = 92,
    kTextPointXMm = 93,
    kTextPointYMm = 94,
    kTextPointLink = 95,
    kTextLinkStart = 96,
    kTextLinkLeft = 97,
    kTextLinkRight = 98,
    kTextNotFiniteNumber = 99,
    kTextBadPointLine = 100,
    kTextTooManyProfilePoints = 101,
    kTextNoPointsToPaste = 102,
    // The read-out of the solid export writes: in the status bar and the export dialog.
    kTextMeasureReadout = 110,
    kTextMeasureHint = 111,
    kTextMeasureNoSolid = 112,
    kTextMeasureLabel = 113,
    kTextCutAwayView = 130,
    kTextUnderConstruction = 255,
};

// Empties every entry and then assigns the built-in English defaults.
void assignDefaultTexts(TextTable& texts);

}  // namespace tv
