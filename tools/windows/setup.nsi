; The Windows setup of the client, ZorvatOtoSetup.exe: installs the program folder staged by
; `cmake --install` (the program, its Qt libraries and plugins, the Turkish texts) into the
; user's own program folder, without administrator rights, with a Start-menu entry and an
; uninstaller. "/silent" (or NSIS's own "/S") installs without a window and starts nothing:
; the program's update window starts the downloaded setup exactly so, then closes the
; program, so the setup first waits for the running program to end.
;
;   makensis -DSTAGE=folder -DVERSION=3 -DOUTPUT=ZorvatOtoSetup.exe setup.nsi

; A 64-bit setup for a 64-bit program: it runs where the program runs, Wine's 64-bit alone too.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Zorvat Oto B2B"
!define PROGRAM "zorvatoto.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZorvatOtoB2B"

Name "${PRODUCT}"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel user
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0.0.0"
VIAddVersionKey /LANG=1055 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1055 "LegalCopyright" "Zorvat Oto Yedek Parça"
VIAddVersionKey /LANG=1055 "CompanyName" "Zorvat Oto Yedek Parça"
VIAddVersionKey /LANG=1055 "FileDescription" "${PRODUCT} Kurulumu"
VIAddVersionKey /LANG=1055 "FileVersion" "${VERSION}.0.0.0"
VIAddVersionKey /LANG=1055 "ProductVersion" "${VERSION}.0.0.0"

!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Turkish"

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/silent" $1
  ${IfNot} ${Errors}
    SetSilent silent
  ${EndIf}
FunctionEnd

; The program being updated closes itself after starting the setup; its files can be replaced
; once it has ended (at most half a minute).
Function WaitForProgramEnd
  StrCpy $1 0
  ${DoWhile} ${FileExists} "$INSTDIR\${PROGRAM}"
    ClearErrors
    FileOpen $0 "$INSTDIR\${PROGRAM}" a
    ${IfNot} ${Errors}
      FileClose $0
      ${Break}
    ${EndIf}
    IntOp $1 $1 + 1
    ${If} $1 > 60
      ${Break}
    ${EndIf}
    Sleep 500
  ${Loop}
FunctionEnd

Section "Program"
  SetOutPath "$INSTDIR"
  Call WaitForProgramEnd
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\Kaldir.exe"
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\${PRODUCT} Kaldır.lnk" "$INSTDIR\Kaldir.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Zorvat Oto Yedek Parça"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Kaldir.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT} Kaldır.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
