<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Core</name>
    <message>
        <location filename="../src/core/FileAccess.cpp" line="+29"/>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Es ist keine reguläre Datei, sondern ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than the %1 limit (%2 bytes).</source>
        <translation>Die Datei ist größer als die Grenze von %1 (%2 Byte).</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is neither a file nor a device that can be written.</source>
        <translation>%1 ist weder eine Datei noch ein beschreibbares Gerät.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is a pipe that no program reads.</source>
        <translation>%1 ist eine Pipe, die kein Programm liest.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The file is larger than the %1 limit.</source>
        <translation>Die Datei ist größer als die Grenze von %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a name below %2.</source>
        <translation>%1 ist kein Name unterhalb von %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+42"/>
        <source>%1 is a symbolic link: nothing is written through it, so it is skipped.</source>
        <translation>%1 ist eine symbolische Verknüpfung: Durch sie wird nichts geschrieben, daher wird sie übersprungen.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>The file was not opened.</source>
        <translation>Die Datei wurde nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No file can be made in the folder %1: %2</source>
        <translation>Im Ordner %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file was not prepared.</source>
        <translation>Die Datei wurde nicht vorbereitet.</translation>
    </message>
    <message>
        <location filename="../src/core/FlatXml.cpp" line="+163"/>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <location filename="../src/core/Recovery.cpp" line="+31"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Nicht gespeicherte Änderungen an %1 vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <location filename="../src/core/SettingsStore.cpp" line="+258"/>
        <source>The settings file %1 is a symbolic link to %2, which does not exist: the defaults are used and settings cannot be saved.</source>
        <translation>Die Einstellungsdatei %1 ist eine symbolische Verknüpfung auf %2, das nicht existiert: Es werden die Standardwerte verwendet, und Einstellungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The settings file %1 cannot be read: %2 The defaults are used and settings are not saved.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2 Es werden die Standardwerte verwendet, und Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The settings file %1 cannot be read; the defaults are used. It is kept as %2 when settings are saved.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden; es werden die Standardwerte verwendet. Beim Speichern der Einstellungen wird sie als %2 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Error loading %1</source>
        <translation>Fehler beim Laden von %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a valid custom language file</source>
        <translation>%1 ist keine gültige benutzerdefinierte Sprachdatei</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error saving to %1</source>
        <translation>Fehler beim Speichern in %1</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <location filename="../src/ui/app/DesktopProgram.cpp" line="+43"/>
        <source>Datewright already running</source>
        <translation>Datewright läuft bereits</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/document/CalendarFile.cpp" line="+147"/>
        <source>Invalid file format for %1</source>
        <translation>Ungültiges Dateiformat: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown file version found: %1</source>
        <translation>Unbekannte Dateiversion gefunden: %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Error creating %1</source>
        <translation>Fehler beim Anlegen von %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error opening %1</source>
        <translation>Fehler beim Öffnen von %1</translation>
    </message>
    <message>
        <location filename="../src/document/CalendarSession.cpp" line="+34"/>
        <source>No thumbnail image exists for this calendar. Would you like to create one now?</source>
        <translation>Für diesen Kalender gibt es keine Miniaturansicht. Möchten Sie jetzt eine erstellen?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location filename="../src/document/ComponentSchemas.cpp" line="+600"/>
        <source>Unknown component type: %1</source>
        <translation>Unbekannter Komponententyp: %1</translation>
    </message>
    <message>
        <location filename="../src/document/TreeCommands.cpp" line="+65"/>
        <source>Modify %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Add %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 setting already in Defaults section</source>
        <translation>Die Vorgabe %1 ist bereits im Abschnitt Defaults vorhanden</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Nothing selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Section nodes cannot be moved</source>
        <translation>Abschnitte können nicht verschoben werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+24"/>
        <source>Move up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>Move down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot copy section node</source>
        <translation>Abschnitte können nicht kopiert werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one %1 setting allowed</source>
        <translation>Nur eine Vorgabe %1 ist erlaubt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot delete %1 section</source>
        <translation>Der Abschnitt %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete selected %1 item?</source>
        <translation>Ausgewähltes Element %1 löschen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <location filename="../src/document/TreeFocus.cpp" line="+24"/>
        <source>%1 section not found</source>
        <translation>Abschnitt %1 nicht gefunden</translation>
    </message>
    <message>
        <location filename="../src/document/Variables.cpp" line="+96"/>
        <source>Variable name is required</source>
        <translation>Ein Variablenname ist erforderlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable must begin with a letter</source>
        <translation>Der Variablenname muss mit einem Buchstaben beginnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid variable name. Only letters, numbers, and underscores and period allowed.</source>
        <translation>Ungültiger Variablenname. Nur Buchstaben, Ziffern, Unterstriche und Punkte sind erlaubt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid variable name. Only letters, numbers, underscores, and period allowed.</source>
        <translation>Ungültiger Variablenname. Nur Buchstaben, Ziffern, Unterstriche und Punkte sind erlaubt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Variable %1 is already assigned</source>
        <translation>Die Variable %1 ist bereits vergeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Description is required</source>
        <translation>Eine Beschreibung ist erforderlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picklist must contain at least 2 values</source>
        <translation>Die Auswahlliste muss mindestens 2 Werte enthalten</translation>
    </message>
</context>
<context>
    <name>EventFileList</name>
    <message>
        <location filename="../src/ui/events/EventFileList.cpp" line="+23"/>
        <source>Event files: %1</source>
        <translation>Termindateien: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File already in event list:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Datei ist bereits in der Liste:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No event files selected</source>
        <translation>Keine Termindateien ausgewählt</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <location filename="../src/events/AppointmentImport.cpp" line="+160"/>
        <source>File is missing one or more required field headers:<byte value="xd"/><byte value="xd"/>Subject, Start Date, Start Time, End Date, End Time, All day event</source>
        <extracomment>The names after the colon are the file&apos;s column headers: keep them unchanged.</extracomment>
        <translation>In der Datei fehlen eine oder mehrere erforderliche Spaltenüberschriften:<byte value="xd"/><byte value="xd"/>Subject, Start Date, Start Time, End Date, End Time, All day event</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+18"/>
        <location line="+355"/>
        <location line="+15"/>
        <source>File is invalid or empty</source>
        <translation>Die Datei ist ungültig oder leer</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>It holds more than %1 appointments, the most one import takes.</source>
        <translation>Sie enthält mehr als %1 Termine, die Höchstzahl für einen Import.</translation>
    </message>
    <message>
        <location line="+357"/>
        <source>%1 holds no appointments: a line of column headers and at least one row are needed.</source>
        <translation>%1 enthält keine Termine: Nötig sind eine Zeile mit Spaltenüberschriften und mindestens eine Datenzeile.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+15"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file grew while it was read.</source>
        <translation>Die Datei ist während des Lesens gewachsen.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Rows whose dates could not be read: %1</source>
        <translation>Zeilen mit unlesbarem Datum: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fields cut at %1 characters: %2</source>
        <translation>Auf %1 Zeichen gekürzte Felder: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Events imported: %1</source>
        <translation>Importierte Termine: %1</translation>
    </message>
    <message>
        <location filename="../src/events/EventCache.cpp" line="+29"/>
        <source>The list of event files names %1 files; only the first %2 are read (the list begins %3)</source>
        <translation>Die Liste der Termindateien nennt %1 Dateien; nur die ersten %2 werden gelesen (die Liste beginnt mit %3)</translation>
    </message>
    <message>
        <location filename="../src/events/EventEditing.cpp" line="+77"/>
        <source>Event</source>
        <extracomment>A column header of the events list: the event&apos;s caption.</extracomment>
        <translation>Termin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timed</source>
        <extracomment>A column header of the events list: whether the event has start and stop times.</extracomment>
        <translation>Mit Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recur</source>
        <extracomment>A column header of the events list: whether the event recurs.</extracomment>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every</source>
        <extracomment>A column header of the events list: the number of intervals between recurrences.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interval</source>
        <extracomment>A column header of the events list: the unit of recurrence (year, month, week...).</extracomment>
        <translation>Intervall</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <extracomment>A column header of the events list: the month the event recurs in.</extracomment>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>A column header of the events list: the day rule of the event.</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset</source>
        <extracomment>A column header of the events list: the shift in days.</extracomment>
        <translation>Versatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A column header of the events list: the event&apos;s picture file.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>You must select at least one day when using the week interval</source>
        <translation>Beim Intervall Woche muss mindestens ein Tag ausgewählt sein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must specify an event caption when no image is specified</source>
        <translation>Ohne Bild muss ein Termintitel angegeben werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Date is invalid</source>
        <translation>Das Startdatum ist ungültig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Date is invalid</source>
        <translation>Das Enddatum ist ungültig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start date is later than stop date</source>
        <translation>Das Startdatum liegt nach dem Enddatum</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start Time is invalid</source>
        <translation>Die Startzeit ist ungültig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop Time is invalid</source>
        <translation>Die Endzeit ist ungültig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start time is later than stop time</source>
        <translation>Die Startzeit liegt nach der Endzeit</translation>
    </message>
    <message>
        <location filename="../src/events/EventFile.cpp" line="+175"/>
        <location filename="../src/events/ICalendar.cpp" line="+1415"/>
        <source>Error creating %1</source>
        <translation>Fehler beim Anlegen von %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Error loading event file: %1</source>
        <translation>Fehler beim Laden der Termindatei: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/events/ICalendar.cpp" line="-1013"/>
        <source>Error loading %1</source>
        <translation>Fehler beim Laden von %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown version found in event file: %1</source>
        <translation>Unbekannte Version in der Termindatei: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File format not recognized</source>
        <translation>Dateiformat nicht erkannt</translation>
    </message>
    <message>
        <location filename="../src/events/ICalendar.cpp" line="+56"/>
        <source>The event &quot;%1&quot;</source>
        <extracomment>How messages name an event; %1 is its caption. Messages go on with a verb.</extracomment>
        <translation>Der Termin „%1“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The event with UID %1</source>
        <translation>Der Termin mit der UID %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An event (VEVENT) without caption or UID</source>
        <translation>Ein Termin (VEVENT) ohne Titel oder UID</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 starts in the year %2, outside the years 0001-9999.</source>
        <extracomment>%1 names an event (&quot;The event ...&quot;).</extracomment>
        <translation>%1 beginnt im Jahr %2, außerhalb der Jahre 0001-9999.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has no valid start (DTSTART).</source>
        <translation>%1 hat keinen gültigen Beginn (DTSTART).</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The file makes more than %1 events.</source>
        <translation>Die Datei ergibt mehr als %1 Termine.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the rules of the file have more than %2 occurrences to go through up to it; choose a shorter range.</source>
        <translation>%1: Die Regeln der Datei haben bis dahin mehr als %2 Vorkommen zu durchlaufen; wählen Sie einen kürzeren Zeitraum.</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+10"/>
        <source>its UNTIL is no valid date</source>
        <extracomment>Why a rule cannot be evaluated; UNTIL names a part of the rule: keep it.</extracomment>
        <translation>ihr UNTIL ist kein gültiges Datum</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>%1 has a date (RDATE) outside the years 0001-9999.</source>
        <translation>%1 hat ein Datum (RDATE) außerhalb der Jahre 0001-9999.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1: its rule %2 cannot be evaluated (%3); only its other dates are imported.</source>
        <translation>%1: Die Regel %2 kann nicht ausgewertet werden (%3); nur die übrigen Daten werden importiert.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 makes more than %2 events.</source>
        <translation>%1 ergibt mehr als %2 Termine.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>unreadable iCalendar data</source>
        <translation>unlesbare iCalendar-Daten</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Components nest too deep (line %1).</source>
        <translation>Komponenten sind zu tief verschachtelt (Zeile %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1 (%2) closes no open component: the file is damaged.</source>
        <translation>Zeile %1 (%2) schließt keine offene Komponente: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>BEGIN:%1 of line %2 is never closed: the file is cut short.</source>
        <translation>BEGIN:%1 in Zeile %2 wird nie geschlossen: Die Datei ist abgeschnitten.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>Die Datei enthält Binärdaten, keinen iCalendar-Text.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not begin with BEGIN:VCALENDAR: it is not an iCalendar file.</source>
        <translation>Die Datei beginnt nicht mit BEGIN:VCALENDAR: Sie ist keine iCalendar-Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file does not end with END:VCALENDAR: it is cut short.</source>
        <translation>Die Datei endet nicht mit END:VCALENDAR: Sie ist abgeschnitten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+161"/>
        <source>The file holds more than %1 events (VEVENT).</source>
        <translation>Die Datei enthält mehr als %1 Termine (VEVENT).</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>The time zone &quot;%1&quot; (VTIMEZONE)</source>
        <translation>Die Zeitzone „%1“ (VTIMEZONE)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 changes its offset by the rule %2: a time zone&apos;s rules repeat yearly.</source>
        <translation>%1 ändert ihren Versatz nach der Regel %2: Die Regeln einer Zeitzone wiederholen sich jährlich.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 changes its offset by the rule %2: a time zone&apos;s rules name months and days only.</source>
        <translation>%1 ändert ihren Versatz nach der Regel %2: Die Regeln einer Zeitzone nennen nur Monate und Tage.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no valid start</source>
        <translation>kein gültiger Beginn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no valid UNTIL</source>
        <translation>kein gültiges UNTIL</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has a rule %2 that cannot be evaluated (%3).</source>
        <translation>%1 hat eine Regel %2, die nicht ausgewertet werden kann (%3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 changes its offset more than %2 times by the rule %3.</source>
        <translation>%1 ändert ihren Versatz nach der Regel %3 mehr als %2-mal.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>libical cannot read it as iCalendar.</source>
        <translation>libical kann sie nicht als iCalendar lesen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It holds no calendar (VCALENDAR).</source>
        <translation>Sie enthält keinen Kalender (VCALENDAR).</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Events imported: %1
%2 events kept their repeat rule or date; %3 were written as single dates</source>
        <translation>Importierte Termine: %1
%2 Termine behielten ihre Wiederholungsregel oder ihr Datum; %3 wurden als Einzeltermine geschrieben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Left out %1 occurrences outside the years 1600-3999.</source>
        <translation>%1 Vorkommen außerhalb der Jahre 1600-3999 ausgelassen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more rules cannot be evaluated.</source>
        <translation>%1 weitere Regeln können nicht ausgewertet werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Events exported: %1; VEVENTs written: %2</source>
        <translation>Exportierte Termine: %1; geschriebene VEVENTs: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Easter, season and moon events (%1) were written as single dates for the years %2.</source>
        <translation>Oster-, Jahreszeiten- und Mondtermine (%1) wurden für die Jahre %2 als Einzeltermine geschrieben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 other repeating events were written as single dates for the years %2.</source>
        <translation>%1 weitere wiederkehrende Termine wurden für die Jahre %2 als Einzeltermine geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/events/Recurrence.cpp" line="+394"/>
        <source>INTERVAL is less than 1</source>
        <extracomment>The words in capitals name parts of an iCalendar recurrence rule: keep them unchanged.</extracomment>
        <translation>INTERVAL ist kleiner als 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COUNT is less than 0</source>
        <translation>COUNT ist kleiner als 0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WKST names no weekday</source>
        <translation>WKST nennt keinen Wochentag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYSECOND is out of range</source>
        <translation>BYSECOND liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMINUTE is out of range</source>
        <translation>BYMINUTE liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYHOUR is out of range</source>
        <translation>BYHOUR liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMONTHDAY is out of range</source>
        <translation>BYMONTHDAY liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYYEARDAY is out of range</source>
        <translation>BYYEARDAY liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYWEEKNO is out of range</source>
        <translation>BYWEEKNO liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMONTH is out of range</source>
        <translation>BYMONTH liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYSETPOS is out of range</source>
        <translation>BYSETPOS liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BYDAY is out of range</source>
        <translation>BYDAY liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BYWEEKNO belongs to yearly rules only</source>
        <translation>BYWEEKNO gehört nur zu jährlichen Regeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYYEARDAY does not go with a daily, weekly or monthly rule</source>
        <translation>BYYEARDAY passt nicht zu einer täglichen, wöchentlichen oder monatlichen Regel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BYMONTHDAY does not go with a weekly rule</source>
        <translation>BYMONTHDAY passt nicht zu einer wöchentlichen Regel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numbered BYDAY belongs to monthly and yearly rules only</source>
        <translation>ein nummeriertes BYDAY gehört nur zu monatlichen und jährlichen Regeln</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a numbered BYDAY does not go with BYWEEKNO</source>
        <translation>ein nummeriertes BYDAY passt nicht zu BYWEEKNO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an hourly or finer rule needs a start with a time of day</source>
        <translation>eine stündliche oder feinere Regel braucht einen Beginn mit Uhrzeit</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it names no frequency (FREQ)</source>
        <translation>sie nennt keine Frequenz (FREQ)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it counts in another calendar (RSCALE)</source>
        <translation>sie zählt in einem anderen Kalender (RSCALE)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it names a leap month (BYMONTH)</source>
        <translation>sie nennt einen Schaltmonat (BYMONTH)</translation>
    </message>
</context>
<context>
    <name>FileFlow</name>
    <message>
        <location filename="../src/ui/common/FileFlow.cpp" line="+44"/>
        <source>The contents of %1 have changed.<byte value="xd"/><byte value="xd"/>Save changes?</source>
        <translation>Der Inhalt von %1 wurde geändert.<byte value="xd"/><byte value="xd"/>Änderungen speichern?</translation>
    </message>
    <message>
        <location filename="../src/ui/common/FileFlow.h" line="+41"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <location filename="../src/ui/common/FormParts.cpp" line="+57"/>
        <location filename="../src/ui/common/ItemDialogParts.cpp" line="+203"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/ui/common/ItemDialogParts.cpp" line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/ui/common/ItemDialogParts.cpp" line="+3"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ItemEditorWindows</name>
    <message>
        <location filename="../src/ui/mainwindow/ItemEditorWindows.cpp" line="+75"/>
        <source>%1 Parameters</source>
        <extracomment>Caption of the parameter editor; %1 is the component&apos;s type as files name it (MonthCal, Text, ...).</extracomment>
        <translation>%1-Parameter</translation>
    </message>
</context>
<context>
    <name>ListWords</name>
    <message>
        <location filename="../src/ui/common/ItemDialogParts.cpp" line="-164"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easter</source>
        <translation>Ostern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar Equinox</source>
        <translation>März-Äquinoktium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun Solstice</source>
        <translation>Juni-Sonnenwende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep Equinox</source>
        <translation>September-Äquinoktium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec Solstice</source>
        <translation>Dezember-Sonnenwende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Qtr Moon</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Qtr Moon</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last Day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Sunday</source>
        <translation>Erster Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Monday</source>
        <translation>Erster Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Tuesday</source>
        <translation>Erster Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Wednesday</source>
        <translation>Erster Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Thursday</source>
        <translation>Erster Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Friday</source>
        <translation>Erster Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Saturday</source>
        <translation>Erster Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Sunday</source>
        <translation>Zweiter Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Monday</source>
        <translation>Zweiter Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Tuesday</source>
        <translation>Zweiter Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Wednesday</source>
        <translation>Zweiter Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Thursday</source>
        <translation>Zweiter Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Friday</source>
        <translation>Zweiter Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Saturday</source>
        <translation>Zweiter Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Sunday</source>
        <translation>Dritter Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Monday</source>
        <translation>Dritter Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Tuesday</source>
        <translation>Dritter Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Wednesday</source>
        <translation>Dritter Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Thursday</source>
        <translation>Dritter Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Friday</source>
        <translation>Dritter Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Saturday</source>
        <translation>Dritter Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Sunday</source>
        <translation>Vierter Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Monday</source>
        <translation>Vierter Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Tuesday</source>
        <translation>Vierter Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Wednesday</source>
        <translation>Vierter Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Thursday</source>
        <translation>Vierter Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Friday</source>
        <translation>Vierter Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Saturday</source>
        <translation>Vierter Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Sunday</source>
        <translation>Letzter Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Monday</source>
        <translation>Letzter Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Tuesday</source>
        <translation>Letzter Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Wednesday</source>
        <translation>Letzter Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Thursday</source>
        <translation>Letzter Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Friday</source>
        <translation>Letzter Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Saturday</source>
        <translation>Letzter Samstag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No change</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC clock</source>
        <translation>Systemdatum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daily</source>
        <translation>Tageskalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly</source>
        <translation>Wochenkalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monthly</source>
        <translation>Monatskalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yearly</source>
        <translation>Jahreskalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>equal to</source>
        <translation>gleich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not equal to</source>
        <translation>ungleich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>greater than</source>
        <translation>größer als</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>greater than or equal to</source>
        <translation>größer oder gleich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than</source>
        <translation>kleiner als</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than or equal to</source>
        <translation>kleiner oder gleich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picklist</source>
        <translation>Auswahlliste</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <location filename="../src/output/CalendarFolder.cpp" line="+101"/>
        <source>Category: %1</source>
        <extracomment>A group of calendars in the browser; %1 is the category or author they share.</extracomment>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>[none]</source>
        <extracomment>Calendars without a category or author.</extracomment>
        <translation>[ohne]</translation>
    </message>
    <message>
        <location filename="../src/output/ExportRun.cpp" line="+50"/>
        <source>%1 jobs would hold %2 pages of %3 x %4 pixels at once, more than the %5 MB of memory a run may take: %6 jobs are used</source>
        <translation>%1 Jobs würden gleichzeitig %2 Seiten zu %3 x %4 Pixeln belegen, mehr als die %5 MB Speicher, die ein Lauf belegen darf: Es werden %6 Jobs verwendet</translation>
    </message>
    <message>
        <location filename="../src/output/ImageExport.cpp" line="+45"/>
        <source>true</source>
        <extracomment>A colour depth of exported images: full colour.</extracomment>
        <translation>Echtfarben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b&amp;&amp;w</source>
        <extracomment>A colour depth of exported images: black and white. &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;.</extracomment>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>grayscale</source>
        <extracomment>A colour depth of exported images: shades of grey.</extracomment>
        <translation>Graustufen</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 images (*.%2)</source>
        <extracomment>A file dialog filter: %1 is the format&apos;s name, %2 its extension. Keep the pattern in parentheses unchanged.</extracomment>
        <translation>%1-Bilder (*.%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The page cannot be resampled to %1 x %2 pixels.</source>
        <translation>Die Seite kann nicht auf %1 x %2 Pixel umgerechnet werden.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>There is not enough memory for the %1 x %2 page.</source>
        <translation>Für die Seite von %1 x %2 ist nicht genug Speicher vorhanden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error saving image to %1</source>
        <translation>Fehler beim Speichern des Bildes in %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 x %2 image saved to %3</source>
        <translation>Bild (%1 x %2) gespeichert in %3</translation>
    </message>
    <message>
        <location filename="../src/output/ImageWriters.cpp" line="+52"/>
        <source>The %1 x %2 image cannot be written as %3.</source>
        <translation>Das Bild (%1 x %2) kann nicht als %3 geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/output/PageGeometry.cpp" line="+28"/>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An image of %1 has no pixels: width and height must be at least 1.</source>
        <translation>Ein Bild von %1 hat keine Pixel: Breite und Höhe müssen mindestens 1 sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An image of %1 exceeds the limit of %2 pixels a side.</source>
        <translation>Ein Bild von %1 überschreitet die Grenze von %2 Pixeln Kantenlänge.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An image of %1 exceeds the limit of %2 pixels in all.</source>
        <translation>Ein Bild von %1 überschreitet die Grenze von insgesamt %2 Pixeln.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Negative values not allowed</source>
        <translation>Negative Werte sind nicht erlaubt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drawing width and height must be from 10 to 32000 pixels</source>
        <translation>Zeichenbreite und -höhe müssen zwischen 10 und 32000 Pixel liegen</translation>
    </message>
    <message>
        <location filename="../src/output/PreviewLayout.cpp" line="+13"/>
        <source>Fit</source>
        <extracomment>The zoom that fits the whole page into the preview.</extracomment>
        <translation>Einpassen</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+4"/>
        <source>[margin]</source>
        <extracomment>The mouse is over the page&apos;s margin, outside the drawing area.</extracomment>
        <translation>[Rand]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>x: %1  y: %2</source>
        <extracomment>The mouse position on the page, in percent of the drawing area.</extracomment>
        <translation>x: %1  y: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Image file (%1 x %2)</source>
        <translation>Bilddatei (%1 x %2)</translation>
    </message>
    <message>
        <location filename="../src/output/Printer.cpp" line="+66"/>
        <source>Minimum left margin for current paper is %1</source>
        <translation>Minimaler linker Rand für das aktuelle Papier: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum right margin for current paper is %1</source>
        <translation>Minimaler rechter Rand für das aktuelle Papier: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum top margin for current paper is %1</source>
        <translation>Minimaler oberer Rand für das aktuelle Papier: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum bottom margin for current paper is %1</source>
        <translation>Minimaler unterer Rand für das aktuelle Papier: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Drawing width and height must be greater than 0 pixels</source>
        <translation>Zeichenbreite und -höhe müssen größer als 0 Pixel sein</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <location filename="../src/output/PrintRun.cpp" line="+45"/>
        <source>[Page %1 of %2, copy %3 of %4]</source>
        <extracomment>The status text while printing; %1 and %2 count pages, %3 and %4 copies.</extracomment>
        <translation>[Seite %1 von %2, Kopie %3 von %4]</translation>
    </message>
    <message>
        <location filename="../src/output/Resample.cpp" line="+79"/>
        <source>Source bitmap too small</source>
        <translation>Quellbild zu klein</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <location line="+4"/>
        <source>Destination bitmap size not allowed</source>
        <translation>Größe des Zielbildes nicht erlaubt</translation>
    </message>
    <message>
        <location filename="../src/output/Thumbnail.cpp" line="+32"/>
        <source>Current calendar is untitled. Select File/Save before creating thumbnail.</source>
        <translation>Der aktuelle Kalender ist unbenannt. Wählen Sie Datei/Speichern, bevor Sie eine Miniaturansicht erstellen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It is the calendar file %1 itself.</source>
        <translation>Es ist die Kalenderdatei %1 selbst.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page could not be drawn.</source>
        <translation>Die Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The thumbnail could not be written.</source>
        <translation>Die Miniaturansicht konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error creating thumbnail: %1</source>
        <translation>Fehler beim Erstellen der Miniaturansicht: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thumbnail image saved to %1</source>
        <translation>Miniaturansicht gespeichert in %1</translation>
    </message>
    <message>
        <location filename="../src/output/ThumbnailCache.cpp" line="+92"/>
        <source>There is no file or picture to keep.</source>
        <translation>Es gibt keine Datei und kein Bild zum Aufbewahren.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ParamEditing</name>
    <message>
        <location filename="../src/ui/common/ParamEditing.cpp" line="+53"/>
        <source>Unknown type: %1</source>
        <translation>Unbekannter Typ: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select Image File</source>
        <translation>Bilddatei auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Images (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Bitmap Images (*.bmp)|*.bmp|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Images (*.png)|*.png</source>
        <extracomment>Keep the pattern in parentheses unchanged. Keep the patterns after each | unchanged too.</extracomment>
        <translation>Alle Bilder (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Bitmap-Bilder (*.bmp)|*.bmp|GIF-Bilder (*.gif)|*.gif|JPEG-Bilder (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG-Bilder (*.png)|*.png</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1: &quot;%2&quot; is no colour. Write it as red.green.blue (0 to 255 each), as #rrggbb or as a colour name.</source>
        <translation>%1: „%2“ ist keine Farbe. Schreiben Sie sie als Rot.Grün.Blau (je 0 bis 255), als #rrggbb oder als Farbnamen.</translation>
    </message>
</context>
<context>
    <name>PreferencesEdit</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesEdit.cpp" line="+98"/>
        <source>Custom entry for %1 is blank</source>
        <translation>Der benutzerdefinierte Eintrag für %1 ist leer</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Select Calendar Files Folder</source>
        <translation>Ordner für Kalenderdateien auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Event Files Folder</source>
        <translation>Ordner für Termindateien auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Image Files Folder</source>
        <translation>Ordner für Bilddateien auswählen</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <location filename="../src/print/QtPrinter.cpp" line="+219"/>
        <source>Qt could not write the PDF file.</source>
        <translation>Qt konnte die PDF-Datei nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <location filename="../src/render/ImageCache.cpp" line="+123"/>
        <location line="+14"/>
        <source>not enough memory for the picture %1 (%2 x %3)</source>
        <translation>nicht genug Speicher für das Bild %1 (%2 x %3)</translation>
    </message>
    <message>
        <location filename="../src/render/Renderers.cpp" line="+227"/>
        <source>Error loading bitmap: %1</source>
        <translation>Fehler beim Laden des Bildes: %1</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <location filename="../src/script/ItemDialogRules.cpp" line="+150"/>
        <source>No target label specified</source>
        <translation>Keine Zielmarke angegeben</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Unknown type: %1</source>
        <translation>Unbekannter Typ: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No Result variable specified</source>
        <translation>Keine Result-Variable angegeben</translation>
    </message>
    <message>
        <location filename="../src/script/Jump.cpp" line="+49"/>
        <source>Jump target %1 not found</source>
        <translation>Sprungziel %1 nicht gefunden</translation>
    </message>
    <message>
        <location filename="../src/script/ParamAccess.cpp" line="+191"/>
        <source>The variables would hold more than %1 MB of text together</source>
        <translation>Die Variablen würden zusammen mehr als %1 MB Text enthalten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error in Script item %1</source>
        <extracomment>The first line of a script error; %1 is the item&apos;s position in the Script section.</extracomment>
        <translation>Fehler im Script-Element %1</translation>
    </message>
    <message>
        <location filename="../src/script/ScriptRunner.cpp" line="+67"/>
        <source>Maximum jump count exceeded: %1</source>
        <translation>Höchstzahl an Sprüngen überschritten: %1</translation>
    </message>
</context>
<context>
    <name>Sync</name>
    <message>
        <location filename="../src/sync/CalendarFetch.cpp" line="+84"/>
        <source>The server&apos;s answer is not an iCalendar file.</source>
        <translation>Die Antwort des Servers ist keine iCalendar-Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s answer is not an iCalendar file (it is %1).</source>
        <translation>Die Antwort des Servers ist keine iCalendar-Datei (sondern %1).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server refused the user name or password (HTTP 401).</source>
        <translation>Der Server hat Benutzername oder Passwort abgelehnt (HTTP 401).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server asks for a user name and password (HTTP 401).</source>
        <translation>Der Server verlangt Benutzername und Passwort (HTTP 401).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server refuses access to this calendar (HTTP 403).</source>
        <translation>Der Server verweigert den Zugriff auf diesen Kalender (HTTP 403).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server has no calendar at this address (HTTP 404).</source>
        <translation>Unter dieser Adresse hat der Server keinen Kalender (HTTP 404).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server answered HTTP %1.</source>
        <translation>Der Server antwortete mit HTTP %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server answered HTTP %1 %2.</source>
        <translation>Der Server antwortete mit HTTP %1 %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The server cannot be reached: it refused the connection.</source>
        <translation>Der Server ist nicht erreichbar: Er hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server cannot be reached: its name is not known.</source>
        <translation>Der Server ist nicht erreichbar: Sein Name ist unbekannt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server closed the connection.</source>
        <translation>Der Server hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no network connection.</source>
        <translation>Es besteht keine Netzwerkverbindung.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>It is not the address of an online calendar (https://, http:// or webcal://).</source>
        <translation>Das ist nicht die Adresse eines Online-Kalenders (https://, http:// oder webcal://).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address holds a password; give the password on its own instead.</source>
        <translation>Die Adresse enthält ein Passwort; geben Sie das Passwort stattdessen gesondert an.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The user name and password are sent only over https, and this address is http.</source>
        <translation>Benutzername und Passwort werden nur über https gesendet, und diese Adresse ist http.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The certificate file %1 cannot be read. %2</source>
        <translation>Die Zertifikatsdatei %1 kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The certificate file %1 holds no PEM certificate.</source>
        <translation>Die Zertifikatsdatei %1 enthält kein PEM-Zertifikat.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>Die Antwort des Servers ist größer als %1 MB.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The server&apos;s certificate is not trusted: %1.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The server redirected more than %1 times.</source>
        <translation>Der Server hat mehr als %1-mal umgeleitet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server redirected to an address that is not http(s).</source>
        <translation>Der Server hat auf eine Adresse umgeleitet, die nicht http(s) ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server redirected from https to plain http.</source>
        <translation>Der Server hat von https auf unverschlüsseltes http umgeleitet.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The server&apos;s answer is not a CalDAV list of events.</source>
        <translation>Die Antwort des Servers ist keine CalDAV-Terminliste.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server sent an event that is not iCalendar.</source>
        <translation>Der Server hat einen Termin gesendet, der nicht im iCalendar-Format ist.</translation>
    </message>
    <message>
        <location filename="../src/sync/Keyring.cpp" line="+18"/>
        <source>The system keyring cannot be used: %1</source>
        <translation>Der Schlüsselbund des Systems kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/SubscriptionSync.cpp" line="+22"/>
        <source>Error synchronising %1</source>
        <translation>Fehler beim Synchronisieren von %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The event file %1 cannot be written. %2</source>
        <translation>Die Termindatei %1 kann nicht geschrieben werden. %2</translation>
    </message>
</context>
<context>
    <name>dw::AboutDialog</name>
    <message>
        <location filename="../src/ui/help/AboutDialog.cpp" line="+17"/>
        <source>About Datewright</source>
        <translation>Über Datewright</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>dw::CalendarBrowser</name>
    <message>
        <location filename="../src/ui/browser/CalendarBrowser.cpp" line="+57"/>
        <source>Open Calendar</source>
        <translation>Kalender öffnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rename Calendar</source>
        <translation>Kalender umbenennen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New file name</source>
        <translation>Neuer Dateiname</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Locate Default Folder</source>
        <translation>Zum Standardordner</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Sort by:</source>
        <extracomment>The leading space keeps the caption off the edge.</extracomment>
        <translation> Sortieren nach:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calendar files (*.dw2)</source>
        <extracomment>Keep the pattern in parentheses unchanged.</extracomment>
        <translation>Kalenderdateien (*.dw2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calendar files</source>
        <translation>Kalenderdateien</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Open</source>
        <extracomment>Menu command: open the chosen calendar.</extracomment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>No calendars found in current folder. Would you like to locate the default calendar folder?</source>
        <translation>Im aktuellen Ordner wurden keine Kalender gefunden. Möchten Sie zum Standardordner für Kalender wechseln?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Filename must contain &quot;.dw2&quot; file extension</source>
        <translation>Der Dateiname muss die Endung „.dw2“ haben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error renaming %1 to %2</source>
        <translation>Fehler beim Umbenennen von %1 in %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete %1?</source>
        <extracomment>%1 is the calendar&apos;s file name.</extracomment>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error deleting %1</source>
        <translation>Fehler beim Löschen von %1</translation>
    </message>
</context>
<context>
    <name>dw::CalendarListModel</name>
    <message>
        <location filename="../src/ui/browser/CalendarListModel.cpp" line="+56"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
</context>
<context>
    <name>dw::CalendarTreeModel</name>
    <message>
        <location filename="../src/ui/editor/CalendarTreeModel.cpp" line="+117"/>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
</context>
<context>
    <name>dw::DateBar</name>
    <message>
        <location filename="../src/ui/mainwindow/DateBar.cpp" line="+43"/>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Day</source>
        <extracomment>Accessible name of the date bar&apos;s day of the month field.</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>dw::DateSetDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/DateSetDialog.cpp" line="+30"/>
        <source>DateSet</source>
        <extracomment>The item&apos;s name as the calendar tree shows it.</extracomment>
        <translation>DateSet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>The day of the month the date preset sets.</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
</context>
<context>
    <name>dw::EditorPage</name>
    <message>
        <location filename="../src/ui/editor/EditorPage.cpp" line="+30"/>
        <source>Calendar tree</source>
        <translation>Kalenderbaum</translation>
    </message>
</context>
<context>
    <name>dw::EventDialog</name>
    <message>
        <location filename="../src/ui/events/EventDialog.cpp" line="+82"/>
        <source>Add Event</source>
        <translation>Termin hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Event</source>
        <translation>Termin kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Event</source>
        <translation>Termin bearbeiten</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Display day list</source>
        <translation>Tagesliste anzeigen</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Weekdays</source>
        <translation>Wochentage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show available colors</source>
        <translation>Verfügbare Farben anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set to today&apos;s date</source>
        <translation>Auf heutiges Datum setzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set to start date</source>
        <translation>Auf Startdatum setzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event caption</source>
        <translation>Termintitel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color (leave blank for default)</source>
        <translation>Farbe (leer für Standard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timed event?</source>
        <translation>Mit Uhrzeit?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date (yyyy-mm-dd)</source>
        <translation>Startdatum (jjjj-mm-tt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date (yyyy-mm-dd)</source>
        <translation>Enddatum (jjjj-mm-tt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recurring event?</source>
        <translation>Wiederkehrender Termin?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <source>Day</source>
        <extracomment>The day of the month (or the weekday) an event falls on.</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+304"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="-303"/>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Image file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>Next dates: none while the event is incomplete</source>
        <translation>Nächste Termine: keine, solange der Termin unvollständig ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next dates: none from %1 on</source>
        <translation>Nächste Termine: keine ab %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next dates: %1</source>
        <extracomment>%1 is a list of dates such as &quot;Mon 2025-03-03, Mon 2025-03-10&quot;.</extracomment>
        <translation>Nächste Termine: %1</translation>
    </message>
</context>
<context>
    <name>dw::EventFileSelectionDialog</name>
    <message>
        <location filename="../src/ui/events/EventFileSelectionDialog.cpp" line="+57"/>
        <source>Select Event Files</source>
        <translation>Termindateien auswählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look &amp;in:</source>
        <translation>&amp;Suchen in:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up one level</source>
        <translation>Eine Ebene höher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locate default folder</source>
        <translation>Zum Standardordner</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add to list</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of &amp;type:</source>
        <translation>Datei&amp;typ:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Files (*.ev2)</source>
        <extracomment>Keep the pattern in parentheses unchanged.</extracomment>
        <translation>Termindateien (*.ev2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Event list</source>
        <translation>Liste der Termindateien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>dw::EventsEditor</name>
    <message>
        <location filename="../src/ui/events/EventsEditor.cpp" line="+53"/>
        <source>Event files (*.ev2)|*.ev2|All files (*.*)|*.*</source>
        <extracomment>Keep the pattern in parentheses unchanged. Keep the patterns after each | unchanged too.</extracomment>
        <translation>Termindateien (*.ev2)|*.ev2|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Save Event File</source>
        <translation>Termindatei speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events files (*.ev2)|*.ev2|All files (*.*)|*.*</source>
        <translation>Termindateien (*.ev2)|*.ev2|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Event file...</source>
        <translation>&amp;Termindatei...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlook CSV file...</source>
        <translation>Outlook-CSV-Datei...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;iCalendar file...</source>
        <translation>&amp;iCalendar-Datei...</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ex&amp;port</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Su&amp;bscribe to online calendar...</source>
        <translation>&amp;Online-Kalender abonnieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscrip&amp;tions...</source>
        <translation>&amp;Abonnements...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;dit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step undone, such as &quot;Add event&quot;.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step redone, such as &quot;Add event&quot;.</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Event</source>
        <translation>&amp;Termin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy...</source>
        <translation>&amp;Kopieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sort column</source>
        <translation>Nach &amp;Spalte sortieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Event help</source>
        <translation>&amp;Hilfe zu Terminen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open</source>
        <extracomment>Tool-bar caption: open a file.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an event file</source>
        <translation>Eine Termindatei öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import an Outlook CSV file or an iCalendar file</source>
        <translation>Eine Outlook-CSV-Datei oder eine iCalendar-Datei importieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save event file</source>
        <translation>Termindatei speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a new event</source>
        <translation>Neuen Termin hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit selected event</source>
        <translation>Ausgewählten Termin bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>   Delete   </source>
        <extracomment>The spaces widen the button; keep them around the word.</extracomment>
        <translation>   Löschen   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected event</source>
        <translation>Ausgewählten Termin löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display help file</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Event Color</source>
        <translation>Terminfarbe</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Open event file</source>
        <translation>Termindatei öffnen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Insert event file into current list</source>
        <translation>Termindatei in die aktuelle Liste einfügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert event file</source>
        <translation>Termindatei einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events added to list: %1</source>
        <translation>Zur Liste hinzugefügte Termine: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+19"/>
        <source>Import Outlook CSV file</source>
        <translation>Outlook-CSV-Datei importieren</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Comma Separated Values files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation>Kommagetrennte Werte (*.csv)|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Importing appointments...</source>
        <translation>Termine werden importiert...</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+18"/>
        <source>Import iCalendar file</source>
        <translation>iCalendar-Datei importieren</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+28"/>
        <source>iCalendar files (*.ics)|*.ics|All files (*.*)|*.*</source>
        <translation>iCalendar-Dateien (*.ics)|*.ics|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Importing events...</source>
        <translation>Termine werden importiert...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export iCalendar file</source>
        <translation>iCalendar-Datei exportieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exporting events...</source>
        <translation>Termine werden exportiert...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Another subscription keeps the event file %1</source>
        <translation>Ein anderes Abonnement verwendet bereits die Termindatei %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No event selected</source>
        <translation>Kein Termin ausgewählt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add event</source>
        <translation>Termin hinzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy event</source>
        <translation>Termin kopieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edit event</source>
        <translation>Termin bearbeiten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1<byte value="xd"/><byte value="xd"/>Delete selected event?</source>
        <extracomment>%1 is the event&apos;s caption.</extracomment>
        <translation>%1<byte value="xd"/><byte value="xd"/>Ausgewählten Termin löschen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete event</source>
        <translation>Termin löschen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No column selected</source>
        <translation>Keine Spalte ausgewählt</translation>
    </message>
    <message>
        <location filename="../src/ui/events/EventsEditor.h" line="+53"/>
        <source>Events Editor</source>
        <translation>Termineditor</translation>
    </message>
</context>
<context>
    <name>dw::ExportDialog</name>
    <message>
        <location filename="../src/ui/output/ExportDialog.cpp" line="+35"/>
        <source>Export to image file</source>
        <translation>Als Bilddatei exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Color depth</source>
        <translation>Farbtiefe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Jpg quality</source>
        <translation>JPG-Qualität</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> %</source>
        <extracomment>After the quality number: 90 %.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full</source>
        <translation>Volle Größe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>Miniaturansicht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Thumbnail size (resampled from full size)</source>
        <translation>Größe der Miniaturansicht (aus voller Größe umgerechnet)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set full size</source>
        <translation>Volle Größe setzen</translation>
    </message>
</context>
<context>
    <name>dw::ExportImageSettingsDialog</name>
    <message>
        <location filename="../src/ui/output/ExportImageSettingsDialog.cpp" line="+24"/>
        <source>Image width:</source>
        <translation>Bildbreite:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height:</source>
        <translation>Bildhöhe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin:</source>
        <translation>Linker Rand:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right margin:</source>
        <translation>Rechter Rand:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top margin:</source>
        <translation>Oberer Rand:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom margin:</source>
        <translation>Unterer Rand:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export Image Settings</source>
        <translation>Exportbild-Einstellungen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drawing width:</source>
        <translation>Zeichenbreite:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drawing height:</source>
        <translation>Zeichenhöhe:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose background color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remark:</source>
        <translation>Bemerkung:</translation>
    </message>
</context>
<context>
    <name>dw::FunctionDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/FunctionDialog.cpp" line="+31"/>
        <location line="+1"/>
        <source>Function</source>
        <extracomment>The item&apos;s name as the calendar tree shows it.</extracomment>
        <translation>Function</translation>
    </message>
</context>
<context>
    <name>dw::FunctionRowsModel</name>
    <message>
        <location filename="../src/ui/itemdialogs/FunctionRowsModel.cpp" line="+46"/>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value / Variable</source>
        <translation>Wert / Variable</translation>
    </message>
</context>
<context>
    <name>dw::FunctionTree</name>
    <message>
        <location filename="../src/ui/itemdialogs/FunctionValueDelegate.cpp" line="+175"/>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>dw::FunctionValueDelegate</name>
    <message>
        <location line="-89"/>
        <location line="+1"/>
        <source>Show variable list</source>
        <translation>Variablenliste anzeigen</translation>
    </message>
</context>
<context>
    <name>dw::HelpWindow</name>
    <message>
        <location filename="../src/ui/help/HelpWindow.cpp" line="+170"/>
        <source>Datewright Help</source>
        <translation>Datewright-Hilfe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Contents</source>
        <extracomment>Tool bar button: the help&apos;s table of contents.</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>dw::InformationDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/InformationDialog.cpp" line="+26"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
</context>
<context>
    <name>dw::JumpDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/JumpDialog.cpp" line="+23"/>
        <source>Conditional jump</source>
        <translation>Bedingter Sprung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare as numbers</source>
        <translation>Als Zahlen vergleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare as strings</source>
        <translation>Als Text vergleichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Jump</source>
        <extracomment>The item&apos;s name as the calendar tree shows it.</extracomment>
        <translation>Jump</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Jump to label</source>
        <translation>Sprung zu Marke</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label</source>
        <translation>Marke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First variable/value</source>
        <translation>Erste Variable/Wert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test</source>
        <extracomment>The comparison of the two values (=, &lt;, &gt;, ...).</extracomment>
        <translation>Vergleich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second variable/value</source>
        <translation>Zweite Variable/Wert</translation>
    </message>
</context>
<context>
    <name>dw::LanguageNamesModel</name>
    <message>
        <location filename="../src/ui/preferences/LanguageNamesModel.cpp" line="+38"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>dw::LocalVariableDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/VariableDialogs.cpp" line="+225"/>
        <source>Local Variable</source>
        <translation>Lokale Variable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable name</source>
        <translation>Variablenname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default value</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
</context>
<context>
    <name>dw::MainActions</name>
    <message>
        <location filename="../src/ui/mainwindow/MainActions.cpp" line="+37"/>
        <source>I&amp;nformation default...</source>
        <extracomment>Add menu: a Defaults item of that type (its name as files write it).</extracomment>
        <translation>I&amp;nformation-Vorgabe...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Info</source>
        <extracomment>Side bar caption of the button that adds an Information default; keep it short.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Information option to Defaults section</source>
        <translation>Information-Vorgabe zum Abschnitt Defaults hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Printer default...</source>
        <translation>&amp;Printer-Vorgabe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add printer option to Defaults section</source>
        <translation>Druckervorgabe zum Abschnitt Defaults hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport image default...</source>
        <translation>E&amp;xportImage-Vorgabe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+125"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Add export image option to Defaults section</source>
        <translation>Exportbild-Vorgabe zum Abschnitt Defaults hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;DateSet default...</source>
        <translation>&amp;DateSet-Vorgabe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DateSet</source>
        <translation>DateSet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add date adjustment to Defaults section</source>
        <translation>Datumseinstellung zum Abschnitt Defaults hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;User variable...</source>
        <translation>&amp;Benutzervariable...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User</source>
        <extracomment>Side bar caption of the button that adds a user variable; keep it short.</extracomment>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new user variable</source>
        <translation>Neue Benutzervariable hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local &amp;variable...</source>
        <translation>Lokale &amp;Variable...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local</source>
        <extracomment>Side bar caption of the button that adds a local variable; keep it short.</extracomment>
        <translation>Lokal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new local variable</source>
        <translation>Neue lokale Variable hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Jump...</source>
        <translation>&amp;Jump...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump</source>
        <translation>Sprung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Jump command to Script section</source>
        <translation>Jump-Befehl zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Function...</source>
        <translation>&amp;Function...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Function to Script section</source>
        <translation>Function zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Text...</source>
        <translation>&amp;Text...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Text component to Script section</source>
        <translation>Komponente Text zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Image...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Image component to Script section</source>
        <translation>Komponente Image zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Line...</source>
        <translation>&amp;Line...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Line component to Script section</source>
        <translation>Komponente Line zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Rectangle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rect</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Rectangle component to Script section</source>
        <translation>Komponente Rectangle zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ellipse...</source>
        <translation>&amp;Ellipse...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Ellipse component to Script section</source>
        <translation>Komponente Ellipse zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;HourCal...</source>
        <translation>&amp;HourCal...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hours</source>
        <extracomment>Side bar caption of the button that adds a calendar by hours; keep it short.</extracomment>
        <translation>Stunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Hourly calendar to Script section</source>
        <translation>Stundenkalender zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D&amp;ayCal...</source>
        <translation>D&amp;ayCal...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Days</source>
        <extracomment>Side bar caption of the button that adds a calendar by days; keep it short.</extracomment>
        <translation>Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Daily calendar to Script section</source>
        <translation>Tageskalender zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;WeekCal...</source>
        <translation>&amp;WeekCal...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Weeks</source>
        <extracomment>Side bar caption of the button that adds a calendar by weeks; keep it short.</extracomment>
        <translation>Wochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Weekly calendar to Script section</source>
        <translation>Wochenkalender zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;MonthCal...</source>
        <translation>&amp;MonthCal...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <extracomment>Side bar caption of the button that adds a monthly calendar; keep it short.</extracomment>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Monthly calendar to Script section</source>
        <translation>Monatskalender zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;YearCal...</source>
        <translation>&amp;YearCal...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <extracomment>Side bar caption of the button that adds a yearly calendar; keep it short.</extracomment>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Yearly calendar to Script section</source>
        <translation>Jahreskalender zum Abschnitt Script hinzufügen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open...</source>
        <extracomment>Tool bar captions here are verbs (open a file, save it, print, export).</extracomment>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a calendar file</source>
        <translation>Eine Kalenderdatei öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save calendar</source>
        <translation>Kalender speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Update thumbnail</source>
        <translation>&amp;Miniaturansicht aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print calendar</source>
        <translation>Kalender drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export calendar to image file</source>
        <translation>Kalender als Bilddatei exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;vents...</source>
        <translation>&amp;Termine...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events editor</source>
        <translation>Termineditor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;ferences</source>
        <translation>E&amp;instellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pref</source>
        <extracomment>Tool bar caption for Preferences; keep it short.</extracomment>
        <translation>Einst.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User preferences</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset default options</source>
        <translation>&amp;Optionen zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear list</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Printer</source>
        <comment>preview mode</comment>
        <extracomment>Preview mode: the page as the printer prints it.</extracomment>
        <translation>&amp;Drucker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export file</source>
        <comment>preview mode</comment>
        <extracomment>Preview mode: the page as an exported image file.</extracomment>
        <translation>&amp;Exportdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Off</source>
        <extracomment>Preview mode: no preview.</extracomment>
        <translation>A&amp;us</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Printer...</source>
        <translation>&amp;Drucker...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export file...</source>
        <translation>&amp;Exportdatei...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Portrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Display &amp;margins</source>
        <translation>&amp;Ränder anzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show page margins</source>
        <translation>Seitenränder anzeigen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Modify...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move &amp;up</source>
        <extracomment>Side bar caption: moves the selected item up.</extracomment>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move selected item up</source>
        <translation>Ausgewähltes Element nach oben verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mo&amp;ve down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selected item down</source>
        <translation>Ausgewähltes Element nach unten verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy selected item</source>
        <translation>Ausgewähltes Element kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected item</source>
        <translation>Ausgewähltes Element löschen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fit</source>
        <extracomment>Zoom: the whole page fits the preview.</extracomment>
        <translation>Einpassen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Contents</source>
        <extracomment>Help menu: the help&apos;s table of contents.</extracomment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display help file</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Version check...</source>
        <translation>&amp;Versionsprüfung...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Web site...</source>
        <translation>&amp;Webseite...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Recen&amp;t</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Canvas</source>
        <translation>&amp;Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Orientation</source>
        <translation>&amp;Ausrichtung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Add</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>  Preview  </source>
        <extracomment>Tool bar caption; the spaces widen the button.</extracomment>
        <translation>  Vorschau  </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set preview mode</source>
        <translation>Vorschaumodus festlegen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Printer</source>
        <extracomment>Tool bar&apos;s Setup menu: the printer&apos;s settings.</extracomment>
        <translation>&amp;Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export image</source>
        <translation>&amp;Exportbild</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer / Export settings</source>
        <translation>Drucker- / Exporteinstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Orient</source>
        <extracomment>Tool bar caption for the page orientation; keep it short.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Portrait / Landscape orientation</source>
        <translation>Hoch- oder Querformat festlegen</translation>
    </message>
</context>
<context>
    <name>dw::MainWindow</name>
    <message>
        <location filename="../src/ui/mainwindow/MainWindow.cpp" line="+72"/>
        <source>Datewright files (*.dw2)|*.dw2|All files (*.*)|*.*</source>
        <extracomment>Translate only the descriptions; keep the patterns in parentheses, the patterns after each | and the | separators unchanged.</extracomment>
        <translation>Datewright-Dateien (*.dw2)|*.dw2|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save Calendar File</source>
        <translation>Kalenderdatei speichern</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+4"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+346"/>
        <source>No options are available for the current calendar</source>
        <translation>Für den aktuellen Kalender gibt es keine Optionen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset options for the current calendar to their default values?</source>
        <translation>Optionen des aktuellen Kalenders auf ihre Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset default options</source>
        <extracomment>Name of the undo step.</extracomment>
        <translation>Optionen zurücksetzen</translation>
    </message>
</context>
<context>
    <name>dw::OptionDelegate</name>
    <message>
        <location filename="../src/ui/editor/OptionDelegate.cpp" line="+63"/>
        <source>Unknown type: %1</source>
        <translation>Unbekannter Typ: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Option value</source>
        <translation>Optionswert</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose</source>
        <extracomment>Accessible name of the button that opens a picker for the option&apos;s value.</extracomment>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>dw::OptionsPage</name>
    <message>
        <location filename="../src/ui/editor/OptionsPage.cpp" line="+33"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sample</source>
        <translation>Muster</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Color Sample</source>
        <translation>Farbmuster</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Font Sample 12345</source>
        <translation>Schriftmuster 12345</translation>
    </message>
</context>
<context>
    <name>dw::OutputCommands</name>
    <message>
        <location filename="../src/ui/mainwindow/OutputCommands.cpp" line="+90"/>
        <source>Print to PDF file</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files (*.pdf)|*.pdf</source>
        <extracomment>Translate only the description; keep the patterns and the | separator unchanged.</extracomment>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error printing to %1</source>
        <extracomment>%1 is the PDF file or the printer&apos;s name.</extracomment>
        <translation>Fehler beim Drucken auf %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save calendar image to file</source>
        <translation>Kalenderbild in Datei speichern</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writing the image...</source>
        <translation>Bild wird geschrieben...</translation>
    </message>
</context>
<context>
    <name>dw::ParamRowsModel</name>
    <message>
        <location filename="../src/ui/parameters/ParamRowsModel.cpp" line="+104"/>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>dw::ParameterEditor</name>
    <message>
        <location filename="../src/ui/parameters/ParameterEditor.cpp" line="+153"/>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Parameter type</source>
        <translation>Parametertyp</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value preview</source>
        <translation>Wertvorschau</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+7"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose value</source>
        <translation>Wert auswählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Show variable list</source>
        <translation>Variablenliste anzeigen</translation>
    </message>
</context>
<context>
    <name>dw::PreferencesDialog</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesDialog.cpp" line="+93"/>
        <source>*.txt (text files)|*.txt|*.* (all files)|*.*</source>
        <extracomment>Translate only the descriptions in parentheses; keep the patterns and the | separators unchanged.</extracomment>
        <translation>*.txt (Textdateien)|*.txt|*.* (alle Dateien)|*.*</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <extracomment>Tab of the month and weekday names the calendars print.</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Choose %1</source>
        <extracomment>Accessible name of the button that picks a colour; %1 is the colour&apos;s caption.</extracomment>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor Section Color</source>
        <translation>Abschnittsfarbe im Editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor Remark Color</source>
        <translation>Bemerkungsfarbe im Editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified Event Color</source>
        <translation>Farbe geänderter Termine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override individual event colors</source>
        <translation>Einzelne Terminfarben überschreiben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Auto load last calendar file</source>
        <translation>Letzte Kalenderdatei automatisch laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto load last event file</source>
        <translation>Letzte Termindatei automatisch laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print TrueType fonts graphically</source>
        <translation>TrueType-Schriften als Grafik drucken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max script jumps:</source>
        <translation>Max. Skriptsprünge:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Week starts on:</source>
        <translation>Woche beginnt am:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Automatic</source>
        <extracomment>The interface language follows the system&apos;s languages.</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Interface language:</source>
        <translation>Sprache der &amp;Oberfläche:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes effect the next time Datewright starts.</source>
        <translation>Wirkt beim nächsten Start von Datewright.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Month and weekday names</source>
        <translation>Monats- und Wochentagsnamen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Use</source>
        <extracomment>Which month and weekday names the calendars print.</extracomment>
        <translation>Verwenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Custom to File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Custom from File</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default folders</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calendar files</source>
        <translation>Kalenderdateien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event files</source>
        <translation>Termindateien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Browse %1</source>
        <extracomment>Accessible name of a folder&apos;s Browse button; %1 is the kind of files.</extracomment>
        <translation>Ordner für %1 wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset %1</source>
        <extracomment>Accessible name of a folder&apos;s Reset button; %1 is the kind of files.</extracomment>
        <translation>Ordner für %1 zurücksetzen</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Save Custom Language Settings</source>
        <translation>Benutzerdefinierte Spracheinstellungen speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load Custom Language Settings</source>
        <translation>Benutzerdefinierte Spracheinstellungen laden</translation>
    </message>
</context>
<context>
    <name>dw::PreviewArea</name>
    <message>
        <location filename="../src/ui/mainwindow/PreviewArea.cpp" line="+13"/>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>** Canvas/Preview is off **</source>
        <translation>** Seite/Vorschau ist aus **</translation>
    </message>
</context>
<context>
    <name>dw::PrintRangeDialog</name>
    <message>
        <location filename="../src/ui/output/PrintRangeDialog.cpp" line="+38"/>
        <source>Print Calendar</source>
        <translation>Kalender drucken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increment</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>Print increment: one day per page.</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Step:</source>
        <translation>Schritt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collate</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies:</source>
        <translation>Kopien:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
</context>
<context>
    <name>dw::PrintStatusWindow</name>
    <message>
        <location filename="../src/ui/output/PrintStatusWindow.cpp" line="+17"/>
        <source>Printing...</source>
        <translation>Wird gedruckt...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dw::PrinterDefaultDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterDefaultDialog.cpp" line="+45"/>
        <source>Default Printer Settings</source>
        <translation>Druckervorgabe</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper source:</source>
        <translation>Papierzufuhr:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark:</source>
        <translation>Bemerkung:</translation>
    </message>
</context>
<context>
    <name>dw::PrinterSettingsDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterSettingsDialog.cpp" line="+33"/>
        <source>Paper width:</source>
        <translation>Papierbreite:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper height:</source>
        <translation>Papierhöhe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin:</source>
        <translation>Linker Rand:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right margin:</source>
        <translation>Rechter Rand:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top margin:</source>
        <translation>Oberer Rand:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom margin:</source>
        <translation>Unterer Rand:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing width:</source>
        <translation>Zeichenbreite:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing height:</source>
        <translation>Zeichenhöhe:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Printer Settings</source>
        <translation>Druckereinstellungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dots</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>x</source>
        <extracomment>Between the horizontal and the vertical resolution: 600 x 600.</extracomment>
        <translation>x</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resolution (dpi):</source>
        <translation>Auflösung (dpi):</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Auto balance margins</source>
        <translation>Ränder automatisch ausgleichen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
</context>
<context>
    <name>dw::PrinterSetupDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterSetupDialog.cpp" line="+19"/>
        <source>Printer Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionDialog</name>
    <message>
        <location filename="../src/ui/events/SubscriptionDialog.cpp" line="+33"/>
        <source>Subscribe to online calendar</source>
        <translation>Online-Kalender abonnieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>https://.../calendar.ics or .../dav/calendars/USER/NAME/</source>
        <extracomment>Two shapes of web address: translate &quot;or&quot; (and USER, NAME if you like).</extracomment>
        <translation>https://.../calendar.ics oder .../dav/calendars/BENUTZER/NAME/</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last year to nine years ahead</source>
        <translation>Vorjahr bis neun Jahre voraus</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name.ev2 (in the Events folder)</source>
        <extracomment>Keep &quot;.ev2&quot;: event files end in it.</extracomment>
        <translation>Name.ev2 (im Ordner Events)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;URL:</source>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;ser:</source>
        <translation>Be&amp;nutzer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Event file:</source>
        <translation>&amp;Termindatei:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>(unchanged)</source>
        <translation>(unverändert)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The URL cannot be used</source>
        <translation>Die URL kann nicht verwendet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter the name of the event file</source>
        <translation>Geben Sie den Namen der Termindatei ein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The range ends before it starts</source>
        <translation>Der Zeitraum endet, bevor er beginnt</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionListModel</name>
    <message>
        <location filename="../src/ui/events/SubscriptionListModel.cpp" line="+52"/>
        <source>never</source>
        <extracomment>Last sync: the calendar has not been synchronised yet.</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event file</source>
        <translation>Termindatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last sync</source>
        <translation>Letzte Synchronisierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionManager</name>
    <message>
        <location filename="../src/ui/events/SubscriptionManager.cpp" line="+23"/>
        <source>Online calendar</source>
        <translation>Online-Kalender</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password of %1 for %2:</source>
        <extracomment>%1 is the user name, %2 the calendar&apos;s web address.</extracomment>
        <translation>Passwort von %1 für %2:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The password is kept for this session only. %1</source>
        <translation>Das Passwort wird nur für diese Sitzung aufbewahrt. %1</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>Online calendars synchronised; %n failed</source>
        <translation>
            <numerusform>Online-Kalender synchronisiert; %n fehlgeschlagen</numerusform>
            <numerusform>Online-Kalender synchronisiert; %n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online calendars synchronised</source>
        <translation>Online-Kalender synchronisiert</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not synchronised: no password</source>
        <translation>Nicht synchronisiert: kein Passwort</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Synchronising %1 ...</source>
        <translation>%1 wird synchronisiert ...</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n events</source>
        <translation>
            <numerusform>%n Termin</numerusform>
            <numerusform>%n Termine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionsWindow</name>
    <message>
        <location filename="../src/ui/events/SubscriptionsWindow.cpp" line="+21"/>
        <location line="+6"/>
        <source>Subscriptions</source>
        <translation>Abonnements</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Sync now</source>
        <translation>Jetzt &amp;synchronisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No subscription selected</source>
        <translation>Kein Abonnement ausgewählt</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Remove the subscription? Its event file is kept.</source>
        <translation>Abonnement entfernen? Seine Termindatei bleibt erhalten.</translation>
    </message>
</context>
<context>
    <name>dw::ThumbnailGrid</name>
    <message>
        <location filename="../src/ui/browser/ThumbnailGrid.cpp" line="+92"/>
        <source>Thumbnails</source>
        <translation>Miniaturansichten</translation>
    </message>
</context>
<context>
    <name>dw::UserVariableDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/VariableDialogs.cpp" line="-180"/>
        <source>Choose %1</source>
        <extracomment>%1 is the field&apos;s caption, such as &quot;Default value&quot;.</extracomment>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>User Variable</source>
        <translation>Benutzervariable</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <location line="+76"/>
        <source>Default value</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+10"/>
        <location line="+75"/>
        <source>Current value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Variable name</source>
        <translation>Variablenname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picklist values</source>
        <translation>Werte der Auswahlliste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
</context>
<context>
    <name>dw::UserVariablesModel</name>
    <message>
        <location filename="../src/ui/editor/UserVariablesModel.cpp" line="+64"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Set %1</source>
        <extracomment>Name of the undo step that sets an option; %1 is the option&apos;s description.</extracomment>
        <translation>%1 setzen</translation>
    </message>
</context>
<context>
    <name>dw::VariablePicker</name>
    <message>
        <location filename="../src/ui/parameters/VariableListModel.cpp" line="+14"/>
        <source>----- System Variables -----</source>
        <extracomment>A header line of the variable list; it must not begin with &quot;[&quot;.</extracomment>
        <translation>----- Systemvariablen -----</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>----- User Variables -----</source>
        <translation>----- Benutzervariablen -----</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>----- Local Variables -----</source>
        <translation>----- Lokale Variablen -----</translation>
    </message>
    <message>
        <location filename="../src/ui/parameters/VariablePicker.cpp" line="+17"/>
        <location line="+6"/>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dw::VersionCheckDialog</name>
    <message>
        <location filename="../src/ui/help/VersionCheckDialog.cpp" line="+56"/>
        <source>Error retrieving version info</source>
        <translation>Fehler beim Abrufen der Versionsinformationen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error accessing %1</source>
        <translation>Fehler beim Zugriff auf %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version check</source>
        <translation>Versionsprüfung</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+43"/>
        <source>Retrieving...</source>
        <translation>Wird abgerufen...</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Your version:</source>
        <translation>Ihre Version:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest version:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade page:</source>
        <translation>Update-Seite:</translation>
    </message>
</context>
</TS>
