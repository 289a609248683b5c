/*
 * Fills the text table with the built-in English texts; every entry without a default is left as
 * an empty string.
 */
#include "lang/text_table.h"

namespace tv {

void assignDefaultTexts(TextTable& texts) {
    // Emptied first, so numbers with no default below, such as 37 to 39 and 46 to 59, are empty
    // strings even when the table held another language's texts.
    texts.fill(std::string());
    // The %s and %d take the file name and the row, in that order, as rowErrorHead passes them; a
    // language file that replaces this entry changes the head of its own later warnings.
    texts[kTextRowError] = "Error in %s at row %d";
    texts[kTextInformation] = "Information";
    texts[kTextConfirm] = "Confirm";
    texts[kTextWarning] = "Warning";
    texts[kTextError] = "Error";
    texts[kTextModified] = "Modified";
    texts[kTextPoints] = "points";
    texts[kTextFps] = "fps";
    texts[kTextSaveChanges] = "Object has been modified. Do you want to save changes?";
    // The %d receives the number parsed from the bad line, as the W2 warning passes it.
    texts[kTextNoComponent] = "There is no component nr %d";
    // The %s receives the language name as shortened by shownLine; the ".lng" is part of the text
    // itself, not of the argument.
    texts[kTextLanguageMissing] = "Language file not present: %s.lng";
    texts[kTextResetQuestion] = "Are you sure to reset 3D settings?";
    texts[kTextUntitled] = "Untitled";
    // Pairs of description and pattern joined by |: two pairs here, four in the export filter.
    texts[kTextFileFilter] = "Torvelle files (*.tvl)|*.tvl|All files (*.*)|*.*";
    texts[kTextDiskWriteError] = "Disk write error";
    texts[kTextUnableToSave] = "Unable to save %s";
    texts[kTextDiskFull] = "Disk full! Make enough free space and try to save again!";
    texts[kTextCannotOpen] = "Cannot open %s";
    texts[kTextDiskReadError] = "Disk read error";
    texts[kTextNotAnObject] = "File is not a Torvelle object: %s";
    texts[kTextCorrupt] = "File is corrupt: %s";
    texts[kTextNewerVersion] = "This file requires OpenGL Torvelle version %d.%d or newer!";
    texts[kTextFlatImage] = "This file contains a flat image. Do you want to load it anyway?";
    texts[kTextDosVersion] =
        "This file was made by the old DOS version of Torvelle.%sIf you overwrite this file, "
        "it will not be loadable by Torvelle for DOS anymore!";
    texts[kTextTooManyPoints] =
        "The profile has %d points, but a file holds at most %d. Delete points to save it.";
    texts[kTextExportMenu] = "Export solid...";
    texts[kTextExportCaption] = "Export solid";
    texts[kTextExportFilter] =
        "STL files (*.stl)|*.stl|3MF files (*.3mf)|*.3mf|OBJ files (*.obj)|*.obj|"
        "glTF binary files (*.glb)|*.glb";
    texts[kTextExportScale] = "Scale (mm per unit):";
    texts[kTextExporting] = "Exporting %s";
    texts[kTextUnableToExport] = "Unable to export %s";
    texts[kTextFlipNormalSide] = "Flip normal side";
    texts[kTextFlipWholeStroke] = "Flip whole stroke";
    texts[kTextNormalsOutward] = "Normals outward";
    texts[kTextCoordinates] = "x %s  y %s  (%s x %s mm)";
    texts[kTextExportWall] = "Wall (mm):";
    texts[kTextExportDone] = "Exported %s";
    texts[kTextCauseReadOnlyFileSystem] = "The file system is read-only.";
    texts[kTextCausePermissionDenied] = "Permission denied.";
    texts[kTextCauseIsAFolder] = "It is a folder.";
    texts[kTextCauseNoSuchFolder] = "No such file or folder.";
    texts[kTextCauseFileTooLarge] = "The file would be too large.";
    texts[kTextCauseNoSpace] = "No space left on the disk.";
    texts[kTextCauseIoError] = "Input/output error.";
    texts[kTextCauseNameTooLong] = "The name is too long.";
    texts[kTextCauseOther] = "System error %d.";
    texts[kTextDiskFullSaving] = "Disk full! Make enough free space and try to save %s again!";
    texts[kTextDiskFullExporting] = "Disk full! Make enough free space and try to export %s again!";
    texts[kTextLanguageTooLarge] = "Language file refused for its size: %s.lng";
    // The %d and %s take the count held back and the file name, in the order finish passes them;
    // with 8 held back this reads "... and 8 more errors in English.lng".
    texts[kTextMoreWarnings] = "... and %d more errors in %s";
    // The %d receives kMaxListItems, 4096, passed as a long long.
    texts[kTextListFull] = "A list holds at most %d items";
    texts[kTextChangedOnDisk] =
        "%s was changed by another program since it was opened or saved. Do you want to overwrite "
        "it?";
    texts[kTextRestoreQuestion] =
        "Unsaved work on %s from %s was found. Do you want to restore it?";
    texts[kTextRecoveryDamaged] = "A recovery copy is damaged and was set aside: %s";
    texts[kTextRecoveryFailed] =
        "Unable to write the recovery copy of the document. Editing goes on; save your work to "
        "keep it.";
    texts[kTextUnableToWrite] = "Unable to write %s";
    // Numbers 40 to 45 are assigned after 78 in the order the enum lists them; each index is
    // written once, so the order of these assignments does not matter.
    texts[kTextStrokesLeftOut] =
        "Strokes left out, as they enclose nothing (a wall thickness makes walls of them): %d";
    texts[kTextCutAtAxis] = "The solid reached across the axis and was cut off there.";
    texts[kTextCrossingResolved] = "A loop crosses itself: each of its lobes was filled once.";
    texts[kTextThinParts] = "Parts thinner than 0.4 mm, which may not print: %d";
    texts[kTextLowParts] = "Parts lower than 0.2 mm, which may not print: %d";
    texts[kTextNothingToExport] =
        "Nothing to export: the profile encloses nothing (a wall thickness makes walls of open "
        "strokes). No file was written.";
    texts[kTextFrontView] = "Front view";
    texts[kTextBackView] = "Back view";
    texts[kTextLeftView] = "Left view";
    texts[kTextRightView] = "Right view";
    texts[kTextTopView] = "Top view";
    texts[kTextBottomView] = "Bottom view";
    texts[kTextIsometricView] = "Isometric view";
    texts[kTextResetView] = "Reset view";
    texts[kTextPointNumber] = "No.";
    texts[kTextPointX] = "x";
    texts[kTextPointY] = "y";
    texts[kTextPointXMm] = "x (mm)";
    texts[kTextPointYMm] = "y (mm)";
    texts[kTextPointLink] = "Link";
    texts[kTextLinkStart] = "starts a stroke";
    texts[kTextLinkLeft] = "normal left";
    texts[kTextLinkRight] = "normal right";
    texts[kTextNotFiniteNumber] = "Not a finite number: %s";
    texts[kTextBadPointLine] =
        "Line %d of the pasted text is not a point (x,y or x,y,link): %s. Nothing was pasted.";
    texts[kTextTooManyProfilePoints] = "A profile holds at most %d points.";
    texts[kTextNoPointsToPaste] = "The clipboard holds no points (x,y per line).";
    texts[kTextMeasureReadout] = "%s x %s mm, %s cm³, ±%s mm";
    texts[kTextMeasureHint] =
        "The solid as exported: height x width, volume, and how far its facets stray from the "
        "round shape (±)";
    texts[kTextMeasureNoSolid] = "No solid to export";
    texts[kTextMeasureLabel] = "Solid:";
    texts[kTextCutAwayView] = "Cut-away view";
    // Entry 255 is the last index of kTextCount and the only default above 130.
    texts[kTextUnderConstruction] = "This part is under construction!";
}

}  // namespace tv
