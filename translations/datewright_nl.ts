<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is a folder, not a file.</source>
        <translation>Het is een map, geen bestand.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Het is geen gewoon bestand maar een apparaat, een pipe of een socket.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than the %1 limit (%2 bytes).</source>
        <translation>Het bestand is groter dan de limiet van %1 (%2 bytes).</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 is een map, geen bestand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is neither a file nor a device that can be written.</source>
        <translation>%1 is geen bestand en ook geen apparaat waarnaar geschreven kan worden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is a pipe that no program reads.</source>
        <translation>%1 is een pipe die door geen enkel programma wordt gelezen.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The file is larger than the %1 limit.</source>
        <translation>Het bestand is groter dan de limiet van %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a name below %2.</source>
        <translation>%1 is geen naam binnen %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+42"/>
        <source>%1 is a symbolic link: nothing is written through it, so it is skipped.</source>
        <translation>%1 is een symbolische koppeling: daarlangs wordt niets geschreven, dus wordt deze overgeslagen.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>%1 is not a folder.</source>
        <translation>%1 is geen map.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>The file was not opened.</source>
        <translation>Het bestand is niet geopend.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No file can be made in the folder %1: %2</source>
        <translation>In de map %1 kan geen bestand worden aangemaakt: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file was not prepared.</source>
        <translation>Het bestand is niet voorbereid.</translation>
    </message>
    <message>
        <location filename="../src/core/FlatXml.cpp" line="+163"/>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <location filename="../src/core/Recovery.cpp" line="+31"/>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Niet-opgeslagen wijzigingen in %1 van %2 herstellen?</translation>
    </message>
    <message>
        <location filename="../src/core/SettingsStore.cpp" line="+258"/>
        <source>The settings file %1 is a symbolic link to %2, which does not exist: the defaults are used and settings cannot be saved.</source>
        <translation>Het instellingenbestand %1 is een symbolische koppeling naar %2, dat niet bestaat: de standaardwaarden worden gebruikt en instellingen kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The settings file %1 cannot be read: %2 The defaults are used and settings are not saved.</source>
        <translation>Het instellingenbestand %1 kan niet worden gelezen: %2 De standaardwaarden worden gebruikt en instellingen worden niet opgeslagen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The settings file %1 cannot be read; the defaults are used. It is kept as %2 when settings are saved.</source>
        <translation>Het instellingenbestand %1 kan niet worden gelezen; de standaardwaarden worden gebruikt. Het wordt bewaard als %2 wanneer de instellingen worden opgeslagen.</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Error loading %1</source>
        <translation>Fout bij het laden van %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a valid custom language file</source>
        <translation>%1 is geen geldig bestand met aangepaste taalinstellingen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error saving to %1</source>
        <translation>Fout bij het opslaan in %1</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <location filename="../src/ui/app/DesktopProgram.cpp" line="+43"/>
        <source>Datewright already running</source>
        <translation>Datewright is al actief</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/document/CalendarFile.cpp" line="+147"/>
        <source>Invalid file format for %1</source>
        <translation>Ongeldige bestandsindeling voor %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown file version found: %1</source>
        <translation>Onbekende bestandsversie gevonden: %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Error creating %1</source>
        <translation>Fout bij het aanmaken van %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error opening %1</source>
        <translation>Fout bij het openen van %1</translation>
    </message>
    <message>
        <location filename="../src/document/CalendarSession.cpp" line="+34"/>
        <source>No thumbnail image exists for this calendar. Would you like to create one now?</source>
        <translation>Er bestaat geen miniatuur voor deze kalender. Wilt u er nu een maken?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <location filename="../src/document/ComponentSchemas.cpp" line="+600"/>
        <source>Unknown component type: %1</source>
        <translation>Onbekend componenttype: %1</translation>
    </message>
    <message>
        <location filename="../src/document/TreeCommands.cpp" line="+65"/>
        <source>Modify %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 wijzigen</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Add %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 toevoegen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 setting already in Defaults section</source>
        <translation>Instelling %1 staat al in sectie Defaults</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Nothing selected</source>
        <translation>Niets geselecteerd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Section nodes cannot be moved</source>
        <translation>Sectieknooppunten kunnen niet worden verplaatst</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+24"/>
        <source>Move up</source>
        <translation>Omhoog verplaatsen</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>Move down</source>
        <translation>Omlaag verplaatsen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot copy section node</source>
        <translation>Sectieknooppunt kan niet worden gekopieerd</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one %1 setting allowed</source>
        <translation>Slechts één %1-instelling toegestaan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 kopiëren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot delete %1 section</source>
        <translation>Sectie %1 kan niet worden verwijderd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete selected %1 item?</source>
        <translation>Geselecteerd %1-item verwijderen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <location filename="../src/document/TreeFocus.cpp" line="+24"/>
        <source>%1 section not found</source>
        <translation>Sectie %1 niet gevonden</translation>
    </message>
    <message>
        <location filename="../src/document/Variables.cpp" line="+96"/>
        <source>Variable name is required</source>
        <translation>Variabelenaam is verplicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable must begin with a letter</source>
        <translation>Variabele moet met een letter beginnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid variable name. Only letters, numbers, and underscores and period allowed.</source>
        <translation>Ongeldige variabelenaam. Alleen letters, cijfers, onderstrepingstekens en punten zijn toegestaan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid variable name. Only letters, numbers, underscores, and period allowed.</source>
        <translation>Ongeldige variabelenaam. Alleen letters, cijfers, onderstrepingstekens en punten zijn toegestaan.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Variable %1 is already assigned</source>
        <translation>Variabele %1 is al toegewezen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Description is required</source>
        <translation>Beschrijving is verplicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picklist must contain at least 2 values</source>
        <translation>Keuzelijst moet minstens 2 waarden bevatten</translation>
    </message>
</context>
<context>
    <name>EventFileList</name>
    <message>
        <location filename="../src/ui/events/EventFileList.cpp" line="+23"/>
        <source>Event files: %1</source>
        <translation>Gebeurtenisbestanden: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File already in event list:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Bestand staat al in de gebeurtenislijst:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No event files selected</source>
        <translation>Geen gebeurtenisbestanden geselecteerd</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <location filename="../src/events/AppointmentImport.cpp" line="+160"/>
        <source>File is missing one or more required field headers:<byte value="xd"/><byte value="xd"/>Subject, Start Date, Start Time, End Date, End Time, All day event</source>
        <extracomment>The names after the colon are the file&apos;s column headers: keep them unchanged.</extracomment>
        <translation>Bestand mist een of meer verplichte kolomkoppen:<byte value="xd"/><byte value="xd"/>Subject, Start Date, Start Time, End Date, End Time, All day event</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+18"/>
        <location line="+355"/>
        <location line="+15"/>
        <source>File is invalid or empty</source>
        <translation>Bestand is ongeldig of leeg</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>It holds more than %1 appointments, the most one import takes.</source>
        <translation>Het bevat meer dan %1 afspraken, het maximum voor één import.</translation>
    </message>
    <message>
        <location line="+357"/>
        <source>%1 holds no appointments: a line of column headers and at least one row are needed.</source>
        <translation>%1 bevat geen afspraken: er zijn een regel met kolomkoppen en minstens één rij nodig.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+15"/>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file grew while it was read.</source>
        <translation>Het bestand is gegroeid terwijl het werd gelezen.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Rows whose dates could not be read: %1</source>
        <translation>Rijen waarvan de datum niet kon worden gelezen: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fields cut at %1 characters: %2</source>
        <translation>Velden afgekapt op %1 tekens: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Events imported: %1</source>
        <translation>Geïmporteerde gebeurtenissen: %1</translation>
    </message>
    <message>
        <location filename="../src/events/EventCache.cpp" line="+29"/>
        <source>The list of event files names %1 files; only the first %2 are read (the list begins %3)</source>
        <translation>De lijst met gebeurtenisbestanden noemt %1 bestanden; alleen de eerste %2 worden gelezen (de lijst begint met %3)</translation>
    </message>
    <message>
        <location filename="../src/events/EventEditing.cpp" line="+77"/>
        <source>Event</source>
        <extracomment>A column header of the events list: the event&apos;s caption.</extracomment>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timed</source>
        <extracomment>A column header of the events list: whether the event has start and stop times.</extracomment>
        <translation>Met tijd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recur</source>
        <extracomment>A column header of the events list: whether the event recurs.</extracomment>
        <translation>Herhalen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every</source>
        <extracomment>A column header of the events list: the number of intervals between recurrences.</extracomment>
        <translation>Elke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interval</source>
        <extracomment>A column header of the events list: the unit of recurrence (year, month, week...).</extracomment>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <extracomment>A column header of the events list: the month the event recurs in.</extracomment>
        <translation>Maand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>A column header of the events list: the day rule of the event.</extracomment>
        <translation>Dag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset</source>
        <extracomment>A column header of the events list: the shift in days.</extracomment>
        <translation>Verschuiving</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A column header of the events list: the event&apos;s picture file.</extracomment>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>You must select at least one day when using the week interval</source>
        <translation>U moet minstens één dag kiezen bij het interval week</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must specify an event caption when no image is specified</source>
        <translation>U moet een titel voor de gebeurtenis opgeven als er geen afbeelding is opgegeven</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Date is invalid</source>
        <translation>Begindatum is ongeldig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Date is invalid</source>
        <translation>Einddatum is ongeldig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start date is later than stop date</source>
        <translation>Begindatum ligt na einddatum</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start Time is invalid</source>
        <translation>Begintijd is ongeldig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop Time is invalid</source>
        <translation>Eindtijd is ongeldig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start time is later than stop time</source>
        <translation>Begintijd ligt na eindtijd</translation>
    </message>
    <message>
        <location filename="../src/events/EventFile.cpp" line="+175"/>
        <location filename="../src/events/ICalendar.cpp" line="+1415"/>
        <source>Error creating %1</source>
        <translation>Fout bij het aanmaken van %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Error loading event file: %1</source>
        <translation>Fout bij het laden van gebeurtenisbestand: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/events/ICalendar.cpp" line="-1013"/>
        <source>Error loading %1</source>
        <translation>Fout bij het laden van %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown version found in event file: %1</source>
        <translation>Onbekende versie gevonden in gebeurtenisbestand: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File format not recognized</source>
        <translation>Bestandsindeling niet herkend</translation>
    </message>
    <message>
        <location filename="../src/events/ICalendar.cpp" line="+56"/>
        <source>The event &quot;%1&quot;</source>
        <extracomment>How messages name an event; %1 is its caption. Messages go on with a verb.</extracomment>
        <translation>De gebeurtenis &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The event with UID %1</source>
        <translation>De gebeurtenis met UID %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An event (VEVENT) without caption or UID</source>
        <translation>Een gebeurtenis (VEVENT) zonder titel of UID</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 starts in the year %2, outside the years 0001-9999.</source>
        <extracomment>%1 names an event (&quot;The event ...&quot;).</extracomment>
        <translation>%1 begint in het jaar %2, buiten de jaren 0001-9999.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has no valid start (DTSTART).</source>
        <translation>%1 heeft geen geldig begin (DTSTART).</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The file makes more than %1 events.</source>
        <translation>Het bestand levert meer dan %1 gebeurtenissen op.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the rules of the file have more than %2 occurrences to go through up to it; choose a shorter range.</source>
        <translation>%1: de regels van het bestand vragen meer dan %2 herhalingen om tot deze gebeurtenis te komen; kies een kortere periode.</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+10"/>
        <source>its UNTIL is no valid date</source>
        <extracomment>Why a rule cannot be evaluated; UNTIL names a part of the rule: keep it.</extracomment>
        <translation>UNTIL is geen geldige datum</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>%1 has a date (RDATE) outside the years 0001-9999.</source>
        <translation>%1 heeft een datum (RDATE) buiten de jaren 0001-9999.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1: its rule %2 cannot be evaluated (%3); only its other dates are imported.</source>
        <translation>%1: de regel %2 kan niet worden geëvalueerd (%3); alleen de overige datums ervan worden geïmporteerd.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 makes more than %2 events.</source>
        <translation>%1 levert meer dan %2 gebeurtenissen op.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>unreadable iCalendar data</source>
        <translation>onleesbare iCalendar-gegevens</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Components nest too deep (line %1).</source>
        <translation>Componenten zijn te diep genest (regel %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1 (%2) closes no open component: the file is damaged.</source>
        <translation>Regel %1 (%2) sluit geen open component af: het bestand is beschadigd.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>BEGIN:%1 of line %2 is never closed: the file is cut short.</source>
        <translation>BEGIN:%1 van regel %2 wordt nooit afgesloten: het bestand is afgekapt.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>Het bestand bevat binaire gegevens, geen iCalendar-tekst.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not begin with BEGIN:VCALENDAR: it is not an iCalendar file.</source>
        <translation>Het bestand begint niet met BEGIN:VCALENDAR: het is geen iCalendar-bestand.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file does not end with END:VCALENDAR: it is cut short.</source>
        <translation>Het bestand eindigt niet met END:VCALENDAR: het is afgekapt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+161"/>
        <source>The file holds more than %1 events (VEVENT).</source>
        <translation>Het bestand bevat meer dan %1 gebeurtenissen (VEVENT).</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>The time zone &quot;%1&quot; (VTIMEZONE)</source>
        <translation>De tijdzone &quot;%1&quot; (VTIMEZONE)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 changes its offset by the rule %2: a time zone&apos;s rules repeat yearly.</source>
        <translation>%1 wijzigt het tijdverschil volgens de regel %2: de regels van een tijdzone herhalen zich jaarlijks.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 changes its offset by the rule %2: a time zone&apos;s rules name months and days only.</source>
        <translation>%1 wijzigt het tijdverschil volgens de regel %2: de regels van een tijdzone noemen alleen maanden en dagen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no valid start</source>
        <translation>geen geldig begin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no valid UNTIL</source>
        <translation>geen geldige UNTIL</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has a rule %2 that cannot be evaluated (%3).</source>
        <translation>%1 heeft een regel %2 die niet kan worden geëvalueerd (%3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 changes its offset more than %2 times by the rule %3.</source>
        <translation>%1 wijzigt het tijdverschil meer dan %2 keer volgens de regel %3.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The file is larger than %1 MB.</source>
        <translation>Het bestand is groter dan %1 MB.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>libical cannot read it as iCalendar.</source>
        <translation>libical kan het niet als iCalendar lezen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It holds no calendar (VCALENDAR).</source>
        <translation>Het bevat geen kalender (VCALENDAR).</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Events imported: %1
%2 events kept their repeat rule or date; %3 were written as single dates</source>
        <translation>Geïmporteerde gebeurtenissen: %1
%2 gebeurtenissen behielden hun herhaalregel of datum; %3 zijn als losse datums geschreven</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Left out %1 occurrences outside the years 1600-3999.</source>
        <translation>%1 herhalingen buiten de jaren 1600-3999 weggelaten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more rules cannot be evaluated.</source>
        <translation>Nog %1 regels kunnen niet worden geëvalueerd.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Events exported: %1; VEVENTs written: %2</source>
        <translation>Geëxporteerde gebeurtenissen: %1; geschreven VEVENTs: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Easter, season and moon events (%1) were written as single dates for the years %2.</source>
        <translation>Pasen-, seizoens- en maangebeurtenissen (%1) zijn als losse datums geschreven voor de jaren %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 other repeating events were written as single dates for the years %2.</source>
        <translation>%1 andere terugkerende gebeurtenissen zijn als losse datums geschreven voor de jaren %2.</translation>
    </message>
    <message>
        <location filename="../src/events/Recurrence.cpp" line="+394"/>
        <source>INTERVAL is less than 1</source>
        <extracomment>The words in capitals name parts of an iCalendar recurrence rule: keep them unchanged.</extracomment>
        <translation>INTERVAL is kleiner dan 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COUNT is less than 0</source>
        <translation>COUNT is kleiner dan 0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WKST names no weekday</source>
        <translation>WKST noemt geen weekdag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYSECOND is out of range</source>
        <translation>BYSECOND valt buiten het bereik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMINUTE is out of range</source>
        <translation>BYMINUTE valt buiten het bereik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYHOUR is out of range</source>
        <translation>BYHOUR valt buiten het bereik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMONTHDAY is out of range</source>
        <translation>BYMONTHDAY valt buiten het bereik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYYEARDAY is out of range</source>
        <translation>BYYEARDAY valt buiten het bereik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYWEEKNO is out of range</source>
        <translation>BYWEEKNO valt buiten het bereik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMONTH is out of range</source>
        <translation>BYMONTH valt buiten het bereik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYSETPOS is out of range</source>
        <translation>BYSETPOS valt buiten het bereik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BYDAY is out of range</source>
        <translation>BYDAY valt buiten het bereik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BYWEEKNO belongs to yearly rules only</source>
        <translation>BYWEEKNO hoort alleen bij jaarlijkse regels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYYEARDAY does not go with a daily, weekly or monthly rule</source>
        <translation>BYYEARDAY past niet bij een dagelijkse, wekelijkse of maandelijkse regel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BYMONTHDAY does not go with a weekly rule</source>
        <translation>BYMONTHDAY past niet bij een wekelijkse regel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numbered BYDAY belongs to monthly and yearly rules only</source>
        <translation>een genummerde BYDAY hoort alleen bij maandelijkse en jaarlijkse regels</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a numbered BYDAY does not go with BYWEEKNO</source>
        <translation>een genummerde BYDAY past niet bij BYWEEKNO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an hourly or finer rule needs a start with a time of day</source>
        <translation>een regel per uur of fijner vereist een begin met een tijdstip</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it names no frequency (FREQ)</source>
        <translation>er wordt geen frequentie (FREQ) genoemd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it counts in another calendar (RSCALE)</source>
        <translation>er wordt in een andere kalender geteld (RSCALE)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it names a leap month (BYMONTH)</source>
        <translation>er wordt een schrikkelmaand genoemd (BYMONTH)</translation>
    </message>
</context>
<context>
    <name>FileFlow</name>
    <message>
        <location filename="../src/ui/common/FileFlow.cpp" line="+44"/>
        <source>The contents of %1 have changed.<byte value="xd"/><byte value="xd"/>Save changes?</source>
        <translation>De inhoud van %1 is gewijzigd.<byte value="xd"/><byte value="xd"/>Wijzigingen opslaan?</translation>
    </message>
    <message>
        <location filename="../src/ui/common/FileFlow.h" line="+41"/>
        <source>Untitled</source>
        <translation>Naamloos</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../src/ui/common/ItemDialogParts.cpp" line="+3"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>ItemEditorWindows</name>
    <message>
        <location filename="../src/ui/mainwindow/ItemEditorWindows.cpp" line="+75"/>
        <source>%1 Parameters</source>
        <extracomment>Caption of the parameter editor; %1 is the component&apos;s type as files name it (MonthCal, Text, ...).</extracomment>
        <translation>%1-parameters</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easter</source>
        <translation>Pasen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar Equinox</source>
        <translation>Equinox maart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun Solstice</source>
        <translation>Zonnewende juni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep Equinox</source>
        <translation>Equinox september</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec Solstice</source>
        <translation>Zonnewende december</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Moon</source>
        <translation>Nieuwe maan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Qtr Moon</source>
        <translation>Eerste kwartier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Moon</source>
        <translation>Volle maan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Qtr Moon</source>
        <translation>Laatste kwartier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January</source>
        <translation>Januari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>Februari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>Maart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mei</translation>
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
        <translation>Augustus</translation>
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
        <translation>December</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sun</source>
        <translation>zo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <translation>ma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <translation>di</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>wo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <translation>do</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>vr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <translation>za</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last Day</source>
        <translation>Laatste dag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Sunday</source>
        <translation>Eerste zondag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Monday</source>
        <translation>Eerste maandag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Tuesday</source>
        <translation>Eerste dinsdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Wednesday</source>
        <translation>Eerste woensdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Thursday</source>
        <translation>Eerste donderdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Friday</source>
        <translation>Eerste vrijdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Saturday</source>
        <translation>Eerste zaterdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Sunday</source>
        <translation>Tweede zondag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Monday</source>
        <translation>Tweede maandag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Tuesday</source>
        <translation>Tweede dinsdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Wednesday</source>
        <translation>Tweede woensdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Thursday</source>
        <translation>Tweede donderdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Friday</source>
        <translation>Tweede vrijdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Saturday</source>
        <translation>Tweede zaterdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Sunday</source>
        <translation>Derde zondag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Monday</source>
        <translation>Derde maandag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Tuesday</source>
        <translation>Derde dinsdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Wednesday</source>
        <translation>Derde woensdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Thursday</source>
        <translation>Derde donderdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Friday</source>
        <translation>Derde vrijdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Saturday</source>
        <translation>Derde zaterdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Sunday</source>
        <translation>Vierde zondag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Monday</source>
        <translation>Vierde maandag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Tuesday</source>
        <translation>Vierde dinsdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Wednesday</source>
        <translation>Vierde woensdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Thursday</source>
        <translation>Vierde donderdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Friday</source>
        <translation>Vierde vrijdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Saturday</source>
        <translation>Vierde zaterdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Sunday</source>
        <translation>Laatste zondag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Monday</source>
        <translation>Laatste maandag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Tuesday</source>
        <translation>Laatste dinsdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Wednesday</source>
        <translation>Laatste woensdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Thursday</source>
        <translation>Laatste donderdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Friday</source>
        <translation>Laatste vrijdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Saturday</source>
        <translation>Laatste zaterdag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No change</source>
        <translation>Geen wijziging</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC clock</source>
        <translation>Systeemdatum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daily</source>
        <translation>Dagkalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly</source>
        <translation>Weekkalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monthly</source>
        <translation>Maandkalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yearly</source>
        <translation>Jaarkalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misc</source>
        <translation>Overig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>equal to</source>
        <translation>gelijk aan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not equal to</source>
        <translation>niet gelijk aan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>greater than</source>
        <translation>groter dan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>greater than or equal to</source>
        <translation>groter dan of gelijk aan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than</source>
        <translation>kleiner dan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than or equal to</source>
        <translation>kleiner dan of gelijk aan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picklist</source>
        <translation>Keuzelijst</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <location filename="../src/output/CalendarFolder.cpp" line="+101"/>
        <source>Category: %1</source>
        <extracomment>A group of calendars in the browser; %1 is the category or author they share.</extracomment>
        <translation>Categorie: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author: %1</source>
        <translation>Auteur: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>[none]</source>
        <extracomment>Calendars without a category or author.</extracomment>
        <translation>[geen]</translation>
    </message>
    <message>
        <location filename="../src/output/ExportRun.cpp" line="+50"/>
        <source>%1 jobs would hold %2 pages of %3 x %4 pixels at once, more than the %5 MB of memory a run may take: %6 jobs are used</source>
        <translation>%1 taken zouden tegelijk %2 pagina&apos;s van %3 x %4 pixels bevatten, meer dan de %5 MB geheugen die één uitvoering mag gebruiken: er worden %6 taken gebruikt</translation>
    </message>
    <message>
        <location filename="../src/output/ImageExport.cpp" line="+45"/>
        <source>true</source>
        <extracomment>A colour depth of exported images: full colour.</extracomment>
        <translation>ware kleuren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b&amp;&amp;w</source>
        <extracomment>A colour depth of exported images: black and white. &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;.</extracomment>
        <translation>z&amp;&amp;w</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>grayscale</source>
        <extracomment>A colour depth of exported images: shades of grey.</extracomment>
        <translation>grijswaarden</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 images (*.%2)</source>
        <extracomment>A file dialog filter: %1 is the format&apos;s name, %2 its extension. Keep the pattern in parentheses unchanged.</extracomment>
        <translation>%1-afbeeldingen (*.%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The page cannot be resampled to %1 x %2 pixels.</source>
        <translation>De pagina kan niet worden herschaald naar %1 x %2 pixels.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>There is not enough memory for the %1 x %2 page.</source>
        <translation>Er is niet genoeg geheugen voor de pagina van %1 x %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error saving image to %1</source>
        <translation>Fout bij het opslaan van de afbeelding in %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 x %2 image saved to %3</source>
        <translation>Afbeelding van %1 x %2 opgeslagen in %3</translation>
    </message>
    <message>
        <location filename="../src/output/ImageWriters.cpp" line="+52"/>
        <source>The %1 x %2 image cannot be written as %3.</source>
        <translation>De afbeelding van %1 x %2 kan niet als %3 worden geschreven.</translation>
    </message>
    <message>
        <location filename="../src/output/PageGeometry.cpp" line="+28"/>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An image of %1 has no pixels: width and height must be at least 1.</source>
        <translation>Een afbeelding van %1 heeft geen pixels: breedte en hoogte moeten minstens 1 zijn.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An image of %1 exceeds the limit of %2 pixels a side.</source>
        <translation>Een afbeelding van %1 overschrijdt de limiet van %2 pixels per zijde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An image of %1 exceeds the limit of %2 pixels in all.</source>
        <translation>Een afbeelding van %1 overschrijdt de limiet van %2 pixels in totaal.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Negative values not allowed</source>
        <translation>Negatieve waarden zijn niet toegestaan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drawing width and height must be from 10 to 32000 pixels</source>
        <translation>Tekenbreedte en -hoogte moeten tussen 10 en 32000 pixels liggen</translation>
    </message>
    <message>
        <location filename="../src/output/PreviewLayout.cpp" line="+13"/>
        <source>Fit</source>
        <extracomment>The zoom that fits the whole page into the preview.</extracomment>
        <translation>Passend</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+4"/>
        <source>[margin]</source>
        <extracomment>The mouse is over the page&apos;s margin, outside the drawing area.</extracomment>
        <translation>[marge]</translation>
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
        <translation>Afbeeldingsbestand (%1 x %2)</translation>
    </message>
    <message>
        <location filename="../src/output/Printer.cpp" line="+66"/>
        <source>Minimum left margin for current paper is %1</source>
        <translation>Minimale linkermarge voor het huidige papier is %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum right margin for current paper is %1</source>
        <translation>Minimale rechtermarge voor het huidige papier is %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum top margin for current paper is %1</source>
        <translation>Minimale bovenmarge voor het huidige papier is %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum bottom margin for current paper is %1</source>
        <translation>Minimale ondermarge voor het huidige papier is %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Drawing width and height must be greater than 0 pixels</source>
        <translation>Tekenbreedte en -hoogte moeten groter zijn dan 0 pixels</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <location filename="../src/output/PrintRun.cpp" line="+45"/>
        <source>[Page %1 of %2, copy %3 of %4]</source>
        <extracomment>The status text while printing; %1 and %2 count pages, %3 and %4 copies.</extracomment>
        <translation>[Pagina %1 van %2, exemplaar %3 van %4]</translation>
    </message>
    <message>
        <location filename="../src/output/Resample.cpp" line="+79"/>
        <source>Source bitmap too small</source>
        <translation>Bronbitmap te klein</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <location line="+4"/>
        <source>Destination bitmap size not allowed</source>
        <translation>Grootte van doelbitmap niet toegestaan</translation>
    </message>
    <message>
        <location filename="../src/output/Thumbnail.cpp" line="+32"/>
        <source>Current calendar is untitled. Select File/Save before creating thumbnail.</source>
        <translation>De huidige kalender heeft geen naam. Kies Bestand/Opslaan voordat u een miniatuur maakt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It is the calendar file %1 itself.</source>
        <translation>Het is het kalenderbestand %1 zelf.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page could not be drawn.</source>
        <translation>De pagina kon niet worden getekend.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The thumbnail could not be written.</source>
        <translation>De miniatuur kon niet worden geschreven.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error creating thumbnail: %1</source>
        <translation>Fout bij het maken van de miniatuur: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thumbnail image saved to %1</source>
        <translation>Miniatuur opgeslagen in %1</translation>
    </message>
    <message>
        <location filename="../src/output/ThumbnailCache.cpp" line="+92"/>
        <source>There is no file or picture to keep.</source>
        <translation>Er is geen bestand of afbeelding om te bewaren.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
</context>
<context>
    <name>ParamEditing</name>
    <message>
        <location filename="../src/ui/common/ParamEditing.cpp" line="+53"/>
        <source>Unknown type: %1</source>
        <translation>Onbekend type: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select Image File</source>
        <translation>Afbeeldingsbestand selecteren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Images (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Bitmap Images (*.bmp)|*.bmp|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Images (*.png)|*.png</source>
        <extracomment>Keep the pattern in parentheses unchanged. Keep the patterns after each | unchanged too.</extracomment>
        <translation>Alle afbeeldingen (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Bitmapafbeeldingen (*.bmp)|*.bmp|GIF-afbeeldingen (*.gif)|*.gif|JPEG-afbeeldingen (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG-afbeeldingen (*.png)|*.png</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1: &quot;%2&quot; is no colour. Write it as red.green.blue (0 to 255 each), as #rrggbb or as a colour name.</source>
        <translation>%1: &quot;%2&quot; is geen kleur. Schrijf het als rood.groen.blauw (elk 0 tot 255), als #rrggbb of als kleurnaam.</translation>
    </message>
</context>
<context>
    <name>PreferencesEdit</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesEdit.cpp" line="+98"/>
        <source>Custom entry for %1 is blank</source>
        <translation>Aangepaste waarde voor %1 is leeg</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Select Calendar Files Folder</source>
        <translation>Map voor kalenderbestanden selecteren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Event Files Folder</source>
        <translation>Map voor gebeurtenisbestanden selecteren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Image Files Folder</source>
        <translation>Map voor afbeeldingsbestanden selecteren</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <location filename="../src/print/QtPrinter.cpp" line="+219"/>
        <source>Qt could not write the PDF file.</source>
        <translation>Qt kon het PDF-bestand niet schrijven.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <location filename="../src/render/ImageCache.cpp" line="+123"/>
        <location line="+14"/>
        <source>not enough memory for the picture %1 (%2 x %3)</source>
        <translation>niet genoeg geheugen voor de afbeelding %1 (%2 x %3)</translation>
    </message>
    <message>
        <location filename="../src/render/Renderers.cpp" line="+227"/>
        <source>Error loading bitmap: %1</source>
        <translation>Fout bij het laden van bitmap: %1</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <location filename="../src/script/ItemDialogRules.cpp" line="+150"/>
        <source>No target label specified</source>
        <translation>Geen doellabel opgegeven</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Unknown type: %1</source>
        <translation>Onbekend type: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No Result variable specified</source>
        <translation>Geen Result-variabele opgegeven</translation>
    </message>
    <message>
        <location filename="../src/script/Jump.cpp" line="+49"/>
        <source>Jump target %1 not found</source>
        <translation>Sprongdoel %1 niet gevonden</translation>
    </message>
    <message>
        <location filename="../src/script/ParamAccess.cpp" line="+191"/>
        <source>The variables would hold more than %1 MB of text together</source>
        <translation>De variabelen zouden samen meer dan %1 MB tekst bevatten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error in Script item %1</source>
        <extracomment>The first line of a script error; %1 is the item&apos;s position in the Script section.</extracomment>
        <translation>Fout in Script-item %1</translation>
    </message>
    <message>
        <location filename="../src/script/ScriptRunner.cpp" line="+67"/>
        <source>Maximum jump count exceeded: %1</source>
        <translation>Maximaal aantal sprongen overschreden: %1</translation>
    </message>
</context>
<context>
    <name>Sync</name>
    <message>
        <location filename="../src/sync/CalendarFetch.cpp" line="+84"/>
        <source>The server&apos;s answer is not an iCalendar file.</source>
        <translation>Het antwoord van de server is geen iCalendar-bestand.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s answer is not an iCalendar file (it is %1).</source>
        <translation>Het antwoord van de server is geen iCalendar-bestand (het is %1).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server refused the user name or password (HTTP 401).</source>
        <translation>De server weigerde de gebruikersnaam of het wachtwoord (HTTP 401).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server asks for a user name and password (HTTP 401).</source>
        <translation>De server vraagt om een gebruikersnaam en wachtwoord (HTTP 401).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server refuses access to this calendar (HTTP 403).</source>
        <translation>De server weigert toegang tot deze kalender (HTTP 403).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server has no calendar at this address (HTTP 404).</source>
        <translation>De server heeft geen kalender op dit adres (HTTP 404).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server answered HTTP %1.</source>
        <translation>De server antwoordde HTTP %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server answered HTTP %1 %2.</source>
        <translation>De server antwoordde HTTP %1 %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The server cannot be reached: it refused the connection.</source>
        <translation>De server is niet bereikbaar: de verbinding werd geweigerd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server cannot be reached: its name is not known.</source>
        <translation>De server is niet bereikbaar: de naam is onbekend.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer within %1 seconds.</source>
        <translation>De server antwoordde niet binnen %1 seconden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server closed the connection.</source>
        <translation>De server heeft de verbinding verbroken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no network connection.</source>
        <translation>Er is geen netwerkverbinding.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>It is not the address of an online calendar (https://, http:// or webcal://).</source>
        <translation>Dit is geen adres van een online kalender (https://, http:// of webcal://).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address holds a password; give the password on its own instead.</source>
        <translation>Het adres bevat een wachtwoord; geef het wachtwoord in plaats daarvan apart op.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The user name and password are sent only over https, and this address is http.</source>
        <translation>De gebruikersnaam en het wachtwoord worden alleen via https verzonden, en dit adres is http.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The certificate file %1 cannot be read. %2</source>
        <translation>Het certificaatbestand %1 kan niet worden gelezen. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The certificate file %1 holds no PEM certificate.</source>
        <translation>Het certificaatbestand %1 bevat geen PEM-certificaat.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>Het antwoord van de server is groter dan %1 MB.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The server&apos;s certificate is not trusted: %1.</source>
        <translation>Het certificaat van de server wordt niet vertrouwd: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The server redirected more than %1 times.</source>
        <translation>De server heeft meer dan %1 keer omgeleid.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server redirected to an address that is not http(s).</source>
        <translation>De server heeft omgeleid naar een adres dat niet http(s) is.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server redirected from https to plain http.</source>
        <translation>De server heeft omgeleid van https naar gewoon http.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The server&apos;s answer is not a CalDAV list of events.</source>
        <translation>Het antwoord van de server is geen CalDAV-lijst met gebeurtenissen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server sent an event that is not iCalendar.</source>
        <translation>De server stuurde een gebeurtenis die geen iCalendar is.</translation>
    </message>
    <message>
        <location filename="../src/sync/Keyring.cpp" line="+18"/>
        <source>The system keyring cannot be used: %1</source>
        <translation>De sleutelbos van het systeem kan niet worden gebruikt: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/SubscriptionSync.cpp" line="+22"/>
        <source>Error synchronising %1</source>
        <translation>Fout bij het synchroniseren van %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The event file %1 cannot be written. %2</source>
        <translation>Het gebeurtenisbestand %1 kan niet worden geschreven. %2</translation>
    </message>
</context>
<context>
    <name>dw::AboutDialog</name>
    <message>
        <location filename="../src/ui/help/AboutDialog.cpp" line="+17"/>
        <source>About Datewright</source>
        <translation>Over Datewright</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>dw::CalendarBrowser</name>
    <message>
        <location filename="../src/ui/browser/CalendarBrowser.cpp" line="+57"/>
        <source>Open Calendar</source>
        <translation>Kalender openen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rename Calendar</source>
        <translation>Naam van kalender wijzigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New file name</source>
        <translation>Nieuwe bestandsnaam</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Locate Default Folder</source>
        <translation>Naar standaardmap</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Sort by:</source>
        <extracomment>The leading space keeps the caption off the edge.</extracomment>
        <translation> Sorteren op:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filename</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File type</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calendar files (*.dw2)</source>
        <extracomment>Keep the pattern in parentheses unchanged.</extracomment>
        <translation>Kalenderbestanden (*.dw2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calendar files</source>
        <translation>Kalenderbestanden</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Open</source>
        <extracomment>Menu command: open the chosen calendar.</extracomment>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Naam wijzigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>No calendars found in current folder. Would you like to locate the default calendar folder?</source>
        <translation>Geen kalenders gevonden in de huidige map. Wilt u naar de standaardmap voor kalenders gaan?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Filename must contain &quot;.dw2&quot; file extension</source>
        <translation>Bestandsnaam moet de extensie &quot;.dw2&quot; hebben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error renaming %1 to %2</source>
        <translation>Fout bij het hernoemen van %1 naar %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete %1?</source>
        <extracomment>%1 is the calendar&apos;s file name.</extracomment>
        <translation>%1 verwijderen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error deleting %1</source>
        <translation>Fout bij het verwijderen van %1</translation>
    </message>
</context>
<context>
    <name>dw::CalendarListModel</name>
    <message>
        <location filename="../src/ui/browser/CalendarListModel.cpp" line="+56"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
</context>
<context>
    <name>dw::CalendarTreeModel</name>
    <message>
        <location filename="../src/ui/editor/CalendarTreeModel.cpp" line="+117"/>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remark</source>
        <translation>Opmerking</translation>
    </message>
</context>
<context>
    <name>dw::DateBar</name>
    <message>
        <location filename="../src/ui/mainwindow/DateBar.cpp" line="+43"/>
        <source>Next day</source>
        <translation>Volgende dag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous day</source>
        <translation>Vorige dag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next year</source>
        <translation>Volgend jaar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous year</source>
        <translation>Vorig jaar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Day</source>
        <extracomment>Accessible name of the date bar&apos;s day of the month field.</extracomment>
        <translation>Dag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Jaar</translation>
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
        <translation>Jaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>The day of the month the date preset sets.</extracomment>
        <translation>Dag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Opmerking</translation>
    </message>
</context>
<context>
    <name>dw::EditorPage</name>
    <message>
        <location filename="../src/ui/editor/EditorPage.cpp" line="+30"/>
        <source>Calendar tree</source>
        <translation>Kalenderstructuur</translation>
    </message>
</context>
<context>
    <name>dw::EventDialog</name>
    <message>
        <location filename="../src/ui/events/EventDialog.cpp" line="+82"/>
        <source>Add Event</source>
        <translation>Gebeurtenis toevoegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Event</source>
        <translation>Gebeurtenis kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Event</source>
        <translation>Gebeurtenis bewerken</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Every</source>
        <translation>Elke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Display day list</source>
        <translation>Dagenlijst tonen</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Offset</source>
        <translation>Verschuiving</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Weekdays</source>
        <translation>Weekdagen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show available colors</source>
        <translation>Beschikbare kleuren tonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set to today&apos;s date</source>
        <translation>Op de datum van vandaag zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set to start date</source>
        <translation>Op de begindatum zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for image</source>
        <translation>Bladeren naar afbeelding</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event caption</source>
        <translation>Gebeurtenistitel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color (leave blank for default)</source>
        <translation>Kleur (leeg voor standaard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timed event?</source>
        <translation>Gebeurtenis met tijd?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date (yyyy-mm-dd)</source>
        <translation>Begindatum (jjjj-mm-dd)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date (yyyy-mm-dd)</source>
        <translation>Einddatum (jjjj-mm-dd)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recurring event?</source>
        <translation>Terugkerende gebeurtenis?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <source>Day</source>
        <extracomment>The day of the month (or the weekday) an event falls on.</extracomment>
        <translation>Dag</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+304"/>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <location line="-303"/>
        <source>Start date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Image file</source>
        <translation>Afbeeldingsbestand</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>Next dates: none while the event is incomplete</source>
        <translation>Volgende datums: geen zolang de gebeurtenis onvolledig is</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next dates: none from %1 on</source>
        <translation>Volgende datums: geen vanaf %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next dates: %1</source>
        <extracomment>%1 is a list of dates such as &quot;Mon 2025-03-03, Mon 2025-03-10&quot;.</extracomment>
        <translation>Volgende datums: %1</translation>
    </message>
</context>
<context>
    <name>dw::EventFileSelectionDialog</name>
    <message>
        <location filename="../src/ui/events/EventFileSelectionDialog.cpp" line="+57"/>
        <source>Select Event Files</source>
        <translation>Gebeurtenisbestanden selecteren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look &amp;in:</source>
        <translation>&amp;Zoeken in:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up one level</source>
        <translation>Eén niveau omhoog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locate default folder</source>
        <translation>Naar standaardmap</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add to list</source>
        <translation>Aan lijst toevoegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of &amp;type:</source>
        <translation>Bestands&amp;type:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Files (*.ev2)</source>
        <extracomment>Keep the pattern in parentheses unchanged.</extracomment>
        <translation>Gebeurtenisbestanden (*.ev2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Event list</source>
        <translation>Gebeurtenislijst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>dw::EventsEditor</name>
    <message>
        <location filename="../src/ui/events/EventsEditor.cpp" line="+53"/>
        <source>Event files (*.ev2)|*.ev2|All files (*.*)|*.*</source>
        <extracomment>Keep the pattern in parentheses unchanged. Keep the patterns after each | unchanged too.</extracomment>
        <translation>Gebeurtenisbestanden (*.ev2)|*.ev2|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Save Event File</source>
        <translation>Gebeurtenisbestand opslaan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events files (*.ev2)|*.ev2|All files (*.*)|*.*</source>
        <translation>Gebeurtenisbestanden (*.ev2)|*.ev2|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Insert</source>
        <translation>&amp;Invoegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Event file...</source>
        <translation>&amp;Gebeurtenisbestand...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlook CSV file...</source>
        <translation>Outlook CSV-bestand...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;iCalendar file...</source>
        <translation>&amp;iCalendar-bestand...</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;as...</source>
        <translation>Opslaan a&amp;ls...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ex&amp;port</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Su&amp;bscribe to online calendar...</source>
        <translation>A&amp;bonneren op online kalender...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscrip&amp;tions...</source>
        <translation>Abonne&amp;menten...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;dit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step undone, such as &quot;Add event&quot;.</extracomment>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step redone, such as &quot;Add event&quot;.</extracomment>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Redo %1</source>
        <translation>O&amp;pnieuw: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Event</source>
        <translation>&amp;Gebeurtenis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add...</source>
        <translation>&amp;Toevoegen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy...</source>
        <translation>&amp;Kopiëren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Bewerken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Verwijderen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sort column</source>
        <translation>Kolom &amp;sorteren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Event help</source>
        <translation>&amp;Help bij gebeurtenissen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open</source>
        <extracomment>Tool-bar caption: open a file.</extracomment>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an event file</source>
        <translation>Een gebeurtenisbestand openen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import an Outlook CSV file or an iCalendar file</source>
        <translation>Een Outlook CSV-bestand of een iCalendar-bestand importeren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save event file</source>
        <translation>Gebeurtenisbestand opslaan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a new event</source>
        <translation>Een nieuwe gebeurtenis toevoegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit selected event</source>
        <translation>Geselecteerde gebeurtenis bewerken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>   Delete   </source>
        <extracomment>The spaces widen the button; keep them around the word.</extracomment>
        <translation>   Verwijderen   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected event</source>
        <translation>Geselecteerde gebeurtenis verwijderen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display help file</source>
        <translation>Helpbestand weergeven</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Event Color</source>
        <translation>Kleur van gebeurtenis</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Open event file</source>
        <translation>Gebeurtenisbestand openen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Insert event file into current list</source>
        <translation>Gebeurtenisbestand in de huidige lijst invoegen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert event file</source>
        <translation>Gebeurtenisbestand invoegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events added to list: %1</source>
        <translation>Aan de lijst toegevoegde gebeurtenissen: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+19"/>
        <source>Import Outlook CSV file</source>
        <translation>Outlook CSV-bestand importeren</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Comma Separated Values files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation>Bestanden met kommagescheiden waarden (*.csv)|*.csv|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Importing appointments...</source>
        <translation>Afspraken importeren...</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+18"/>
        <source>Import iCalendar file</source>
        <translation>iCalendar-bestand importeren</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+28"/>
        <source>iCalendar files (*.ics)|*.ics|All files (*.*)|*.*</source>
        <translation>iCalendar-bestanden (*.ics)|*.ics|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Importing events...</source>
        <translation>Gebeurtenissen importeren...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export iCalendar file</source>
        <translation>iCalendar-bestand exporteren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exporting events...</source>
        <translation>Gebeurtenissen exporteren...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Another subscription keeps the event file %1</source>
        <translation>Het gebeurtenisbestand %1 hoort al bij een ander abonnement</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No event selected</source>
        <translation>Geen gebeurtenis geselecteerd</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add event</source>
        <translation>Gebeurtenis toevoegen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy event</source>
        <translation>Gebeurtenis kopiëren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edit event</source>
        <translation>Gebeurtenis bewerken</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1<byte value="xd"/><byte value="xd"/>Delete selected event?</source>
        <extracomment>%1 is the event&apos;s caption.</extracomment>
        <translation>%1<byte value="xd"/><byte value="xd"/>Geselecteerde gebeurtenis verwijderen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete event</source>
        <translation>Gebeurtenis verwijderen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No column selected</source>
        <translation>Geen kolom geselecteerd</translation>
    </message>
    <message>
        <location filename="../src/ui/events/EventsEditor.h" line="+53"/>
        <source>Events Editor</source>
        <translation>Gebeurteniseditor</translation>
    </message>
</context>
<context>
    <name>dw::ExportDialog</name>
    <message>
        <location filename="../src/ui/output/ExportDialog.cpp" line="+35"/>
        <source>Export to image file</source>
        <translation>Exporteren naar afbeeldingsbestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File format</source>
        <translation>Bestandsindeling</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Color depth</source>
        <translation>Kleurdiepte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Jpg quality</source>
        <translation>JPG-kwaliteit</translation>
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
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full</source>
        <translation>Volledig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>Miniatuur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Thumbnail size (resampled from full size)</source>
        <translation>Miniatuurgrootte (herschaald van volledige grootte)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep aspect ratio</source>
        <translation>Verhoudingen behouden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set full size</source>
        <translation>Volledige grootte</translation>
    </message>
</context>
<context>
    <name>dw::ExportImageSettingsDialog</name>
    <message>
        <location filename="../src/ui/output/ExportImageSettingsDialog.cpp" line="+24"/>
        <source>Image width:</source>
        <translation>Afbeeldingsbreedte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height:</source>
        <translation>Afbeeldingshoogte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin:</source>
        <translation>Linkermarge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right margin:</source>
        <translation>Rechtermarge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top margin:</source>
        <translation>Bovenmarge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom margin:</source>
        <translation>Ondermarge:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export Image Settings</source>
        <translation>Instellingen exportafbeelding</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drawing width:</source>
        <translation>Tekenbreedte:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drawing height:</source>
        <translation>Tekenhoogte:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose background color</source>
        <translation>Achtergrondkleur kiezen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background color:</source>
        <translation>Achtergrondkleur:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remark:</source>
        <translation>Opmerking:</translation>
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
        <translation>Waarde / variabele</translation>
    </message>
</context>
<context>
    <name>dw::FunctionTree</name>
    <message>
        <location filename="../src/ui/itemdialogs/FunctionValueDelegate.cpp" line="+175"/>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
</context>
<context>
    <name>dw::FunctionValueDelegate</name>
    <message>
        <location line="-89"/>
        <location line="+1"/>
        <source>Show variable list</source>
        <translation>Variabelenlijst tonen</translation>
    </message>
</context>
<context>
    <name>dw::HelpWindow</name>
    <message>
        <location filename="../src/ui/help/HelpWindow.cpp" line="+170"/>
        <source>Datewright Help</source>
        <translation>Datewright Help</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Contents</source>
        <extracomment>Tool bar button: the help&apos;s table of contents.</extracomment>
        <translation>Inhoud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Categorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Opmerking</translation>
    </message>
</context>
<context>
    <name>dw::JumpDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/JumpDialog.cpp" line="+23"/>
        <source>Conditional jump</source>
        <translation>Voorwaardelijke sprong</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Voorwaarde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare as numbers</source>
        <translation>Als getallen vergelijken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare as strings</source>
        <translation>Als tekenreeksen vergelijken</translation>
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
        <translation>Springen naar label</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First variable/value</source>
        <translation>Eerste variabele/waarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test</source>
        <extracomment>The comparison of the two values (=, &lt;, &gt;, ...).</extracomment>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second variable/value</source>
        <translation>Tweede variabele/waarde</translation>
    </message>
</context>
<context>
    <name>dw::LanguageNamesModel</name>
    <message>
        <location filename="../src/ui/preferences/LanguageNamesModel.cpp" line="+38"/>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
</context>
<context>
    <name>dw::LocalVariableDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/VariableDialogs.cpp" line="+225"/>
        <source>Local Variable</source>
        <translation>Lokale variabele</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable name</source>
        <translation>Variabelenaam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default value</source>
        <translation>Standaardwaarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Opmerking</translation>
    </message>
</context>
<context>
    <name>dw::MainActions</name>
    <message>
        <location filename="../src/ui/mainwindow/MainActions.cpp" line="+37"/>
        <source>I&amp;nformation default...</source>
        <extracomment>Add menu: a Defaults item of that type (its name as files write it).</extracomment>
        <translation>Standaard I&amp;nformation...</translation>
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
        <translation>Information-optie aan sectie Defaults toevoegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Printer default...</source>
        <translation>Standaard&amp;printer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add printer option to Defaults section</source>
        <translation>Printeroptie aan sectie Defaults toevoegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport image default...</source>
        <translation>Standaard-e&amp;xportafbeelding...</translation>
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
        <translation>Optie voor exportafbeelding aan sectie Defaults toevoegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;DateSet default...</source>
        <translation>Standaard &amp;DateSet...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DateSet</source>
        <translation>DateSet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add date adjustment to Defaults section</source>
        <translation>Datumaanpassing aan sectie Defaults toevoegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;User variable...</source>
        <translation>&amp;Gebruikersvariabele...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User</source>
        <extracomment>Side bar caption of the button that adds a user variable; keep it short.</extracomment>
        <translation>User</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new user variable</source>
        <translation>Nieuwe gebruikersvariabele toevoegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local &amp;variable...</source>
        <translation>Lokale &amp;variabele...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local</source>
        <extracomment>Side bar caption of the button that adds a local variable; keep it short.</extracomment>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new local variable</source>
        <translation>Nieuwe lokale variabele toevoegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Jump...</source>
        <translation>&amp;Jump...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump</source>
        <translation>Jump</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Jump command to Script section</source>
        <translation>Jump-opdracht aan sectie Script toevoegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Function...</source>
        <translation>&amp;Function...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Function to Script section</source>
        <translation>Function aan sectie Script toevoegen</translation>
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
        <translation>Text-component aan sectie Script toevoegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Image...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Image component to Script section</source>
        <translation>Image-component aan sectie Script toevoegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Line...</source>
        <translation>&amp;Line...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Line component to Script section</source>
        <translation>Line-component aan sectie Script toevoegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Rectangle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rect</source>
        <translation>Rect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Rectangle component to Script section</source>
        <translation>Rectangle-component aan sectie Script toevoegen</translation>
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
        <translation>Ellipse-component aan sectie Script toevoegen</translation>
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
        <translation>Uren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Hourly calendar to Script section</source>
        <translation>Uurkalender aan sectie Script toevoegen</translation>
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
        <translation>Dagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Daily calendar to Script section</source>
        <translation>Dagkalender aan sectie Script toevoegen</translation>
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
        <translation>Weken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Weekly calendar to Script section</source>
        <translation>Weekkalender aan sectie Script toevoegen</translation>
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
        <translation>Maand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Monthly calendar to Script section</source>
        <translation>Maandkalender aan sectie Script toevoegen</translation>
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
        <translation>Jaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Yearly calendar to Script section</source>
        <translation>Jaarkalender aan sectie Script toevoegen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open...</source>
        <extracomment>Tool bar captions here are verbs (open a file, save it, print, export).</extracomment>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a calendar file</source>
        <translation>Een kalenderbestand openen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save calendar</source>
        <translation>Kalender opslaan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;as...</source>
        <translation>Opslaan a&amp;ls...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Update thumbnail</source>
        <translation>&amp;Miniatuur bijwerken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print calendar</source>
        <translation>Kalender afdrukken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export calendar to image file</source>
        <translation>Kalender exporteren naar afbeeldingsbestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;vents...</source>
        <translation>&amp;Gebeurtenissen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events editor</source>
        <translation>Gebeurteniseditor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;ferences</source>
        <translation>&amp;Voorkeuren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pref</source>
        <extracomment>Tool bar caption for Preferences; keep it short.</extracomment>
        <translation>Voorkeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User preferences</source>
        <translation>Gebruikersvoorkeuren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset default options</source>
        <translation>Standaardopties &amp;herstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear list</source>
        <translation>Lijst &amp;wissen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Printer</source>
        <comment>preview mode</comment>
        <extracomment>Preview mode: the page as the printer prints it.</extracomment>
        <translation>&amp;Printer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export file</source>
        <comment>preview mode</comment>
        <extracomment>Preview mode: the page as an exported image file.</extracomment>
        <translation>&amp;Exportbestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Off</source>
        <extracomment>Preview mode: no preview.</extracomment>
        <translation>&amp;Uit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Printer...</source>
        <translation>&amp;Printer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export file...</source>
        <translation>&amp;Exportbestand...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Portrait</source>
        <translation>&amp;Staand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Landscape</source>
        <translation>&amp;Liggend</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Display &amp;margins</source>
        <translation>&amp;Marges weergeven</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show page margins</source>
        <translation>Paginamarges weergeven</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Wijzigen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move &amp;up</source>
        <extracomment>Side bar caption: moves the selected item up.</extracomment>
        <translation>Om&amp;hoog verplaatsen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move selected item up</source>
        <translation>Geselecteerd item omhoog verplaatsen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mo&amp;ve down</source>
        <translation>Om&amp;laag verplaatsen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selected item down</source>
        <translation>Geselecteerd item omlaag verplaatsen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy selected item</source>
        <translation>Geselecteerd item kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected item</source>
        <translation>Geselecteerd item verwijderen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fit</source>
        <extracomment>Zoom: the whole page fits the preview.</extracomment>
        <translation>Passend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Contents</source>
        <extracomment>Help menu: the help&apos;s table of contents.</extracomment>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display help file</source>
        <translation>Helpbestand weergeven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Version check...</source>
        <translation>&amp;Versiecontrole...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Web site...</source>
        <translation>&amp;Website...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Recen&amp;t</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Canvas</source>
        <translation>&amp;Canvas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preview</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setup</source>
        <translation>&amp;Instellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Orientation</source>
        <translation>&amp;Afdrukstand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>  Preview  </source>
        <extracomment>Tool bar caption; the spaces widen the button.</extracomment>
        <translation>  Voorbeeld  </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set preview mode</source>
        <translation>Voorbeeldmodus instellen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Printer</source>
        <extracomment>Tool bar&apos;s Setup menu: the printer&apos;s settings.</extracomment>
        <translation>&amp;Printer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export image</source>
        <translation>&amp;Exportafbeelding</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer / Export settings</source>
        <translation>Printer-/exportinstellingen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Orient</source>
        <extracomment>Tool bar caption for the page orientation; keep it short.</extracomment>
        <translation>Stand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Portrait / Landscape orientation</source>
        <translation>Afdrukstand staand / liggend instellen</translation>
    </message>
</context>
<context>
    <name>dw::MainWindow</name>
    <message>
        <location filename="../src/ui/mainwindow/MainWindow.cpp" line="+72"/>
        <source>Datewright files (*.dw2)|*.dw2|All files (*.*)|*.*</source>
        <extracomment>Translate only the descriptions; keep the patterns in parentheses, the patterns after each | and the | separators unchanged.</extracomment>
        <translation>Datewright-bestanden (*.dw2)|*.dw2|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save Calendar File</source>
        <translation>Kalenderbestand opslaan</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>U&amp;ndo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tools</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Options</source>
        <translation>Opties</translation>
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
        <translation>Er zijn geen opties beschikbaar voor de huidige kalender</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset options for the current calendar to their default values?</source>
        <translation>Opties van de huidige kalender terugzetten op hun standaardwaarden?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset default options</source>
        <extracomment>Name of the undo step.</extracomment>
        <translation>Standaardopties herstellen</translation>
    </message>
</context>
<context>
    <name>dw::OptionDelegate</name>
    <message>
        <location filename="../src/ui/editor/OptionDelegate.cpp" line="+63"/>
        <source>Unknown type: %1</source>
        <translation>Onbekend type: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Option value</source>
        <translation>Optiewaarde</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose</source>
        <extracomment>Accessible name of the button that opens a picker for the option&apos;s value.</extracomment>
        <translation>Kiezen</translation>
    </message>
</context>
<context>
    <name>dw::OptionsPage</name>
    <message>
        <location filename="../src/ui/editor/OptionsPage.cpp" line="+33"/>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sample</source>
        <translation>Proefweergave</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Color Sample</source>
        <translation>Kleurvoorbeeld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Font Sample 12345</source>
        <translation>Lettertypevoorbeeld 12345</translation>
    </message>
</context>
<context>
    <name>dw::OutputCommands</name>
    <message>
        <location filename="../src/ui/mainwindow/OutputCommands.cpp" line="+90"/>
        <source>Print to PDF file</source>
        <translation>Afdrukken naar PDF-bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files (*.pdf)|*.pdf</source>
        <extracomment>Translate only the description; keep the patterns and the | separator unchanged.</extracomment>
        <translation>PDF-bestanden (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error printing to %1</source>
        <extracomment>%1 is the PDF file or the printer&apos;s name.</extracomment>
        <translation>Fout bij het afdrukken naar %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save calendar image to file</source>
        <translation>Kalenderafbeelding opslaan in bestand</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writing the image...</source>
        <translation>Afbeelding wordt geschreven...</translation>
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
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>dw::ParameterEditor</name>
    <message>
        <location filename="../src/ui/parameters/ParameterEditor.cpp" line="+153"/>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Parameter type</source>
        <translation>Parametertype</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value preview</source>
        <translation>Voorbeeld van waarde</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+7"/>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose value</source>
        <translation>Waarde kiezen</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Show variable list</source>
        <translation>Variabelenlijst tonen</translation>
    </message>
</context>
<context>
    <name>dw::PreferencesDialog</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesDialog.cpp" line="+93"/>
        <source>*.txt (text files)|*.txt|*.* (all files)|*.*</source>
        <extracomment>Translate only the descriptions in parentheses; keep the patterns and the | separators unchanged.</extracomment>
        <translation>*.txt (tekstbestanden)|*.txt|*.* (alle bestanden)|*.*</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <extracomment>Tab of the month and weekday names the calendars print.</extracomment>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Choose %1</source>
        <extracomment>Accessible name of the button that picks a colour; %1 is the colour&apos;s caption.</extracomment>
        <translation>%1 kiezen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor Section Color</source>
        <translation>Kleur van secties in editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor Remark Color</source>
        <translation>Kleur van opmerkingen in editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified Event Color</source>
        <translation>Kleur van gewijzigde gebeurtenissen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override individual event colors</source>
        <translation>Afzonderlijke gebeurteniskleuren overschrijven</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Misc</source>
        <translation>Overig</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Auto load last calendar file</source>
        <translation>Laatste kalenderbestand automatisch laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto load last event file</source>
        <translation>Laatste gebeurtenisbestand automatisch laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print TrueType fonts graphically</source>
        <translation>TrueType-lettertypen grafisch afdrukken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max script jumps:</source>
        <translation>Max. aantal scriptsprongen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Week starts on:</source>
        <translation>Week begint op:</translation>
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
        <translation>&amp;Interfacetaal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes effect the next time Datewright starts.</source>
        <translation>Wordt van kracht bij de volgende start van Datewright.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Month and weekday names</source>
        <translation>Namen van maanden en weekdagen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Use</source>
        <extracomment>Which month and weekday names the calendars print.</extracomment>
        <translation>Gebruik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Custom to File</source>
        <translation>Aangepast opslaan in bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Custom from File</source>
        <translation>Aangepast laden uit bestand</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default folders</source>
        <translation>Standaardmappen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calendar files</source>
        <translation>Kalenderbestanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event files</source>
        <translation>Gebeurtenisbestanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Browse %1</source>
        <extracomment>Accessible name of a folder&apos;s Browse button; %1 is the kind of files.</extracomment>
        <translation>Bladeren: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset %1</source>
        <extracomment>Accessible name of a folder&apos;s Reset button; %1 is the kind of files.</extracomment>
        <translation>Herstellen: %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Save Custom Language Settings</source>
        <translation>Aangepaste taalinstellingen opslaan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load Custom Language Settings</source>
        <translation>Aangepaste taalinstellingen laden</translation>
    </message>
</context>
<context>
    <name>dw::PreviewArea</name>
    <message>
        <location filename="../src/ui/mainwindow/PreviewArea.cpp" line="+13"/>
        <source>Page preview</source>
        <translation>Paginavoorbeeld</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>** Canvas/Preview is off **</source>
        <translation>** Canvas/Voorbeeld staat uit **</translation>
    </message>
</context>
<context>
    <name>dw::PrintRangeDialog</name>
    <message>
        <location filename="../src/ui/output/PrintRangeDialog.cpp" line="+38"/>
        <source>Print Calendar</source>
        <translation>Kalender afdrukken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increment</source>
        <translation>Ophogen per</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>Print increment: one day per page.</extracomment>
        <translation>Dag</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Step:</source>
        <translation>Stap:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collate</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Printer:</source>
        <translation>&amp;Printer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages:</source>
        <translation>Pagina&apos;s:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies:</source>
        <translation>Exemplaren:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup</source>
        <translation>Instellen</translation>
    </message>
</context>
<context>
    <name>dw::PrintStatusWindow</name>
    <message>
        <location filename="../src/ui/output/PrintStatusWindow.cpp" line="+17"/>
        <source>Printing...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>dw::PrinterDefaultDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterDefaultDialog.cpp" line="+45"/>
        <source>Default Printer Settings</source>
        <translation>Standaardprinterinstellingen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper size:</source>
        <translation>Papierformaat:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper source:</source>
        <translation>Papierbron:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orientation:</source>
        <translation>Afdrukstand:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark:</source>
        <translation>Opmerking:</translation>
    </message>
</context>
<context>
    <name>dw::PrinterSettingsDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterSettingsDialog.cpp" line="+33"/>
        <source>Paper width:</source>
        <translation>Papierbreedte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper height:</source>
        <translation>Papierhoogte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin:</source>
        <translation>Linkermarge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right margin:</source>
        <translation>Rechtermarge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top margin:</source>
        <translation>Bovenmarge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom margin:</source>
        <translation>Ondermarge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing width:</source>
        <translation>Tekenbreedte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing height:</source>
        <translation>Tekenhoogte:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Printer Settings</source>
        <translation>Printerinstellingen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dots</source>
        <translation>Punten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inches</source>
        <translation>Inch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Centimeters</source>
        <translation>Centimeter</translation>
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
        <translation>Resolutie (dpi):</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Auto balance margins</source>
        <translation>Marges automatisch gelijkmaken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setup</source>
        <translation>Instellen</translation>
    </message>
</context>
<context>
    <name>dw::PrinterSetupDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterSetupDialog.cpp" line="+19"/>
        <source>Printer Setup</source>
        <translation>Printer instellen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Orientation</source>
        <translation>Afdrukstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Printer:</source>
        <translation>Printer:</translation>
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
        <translation>Abonneren op online kalender</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>https://.../calendar.ics or .../dav/calendars/USER/NAME/</source>
        <extracomment>Two shapes of web address: translate &quot;or&quot; (and USER, NAME if you like).</extracomment>
        <translation>https://.../calendar.ics of .../dav/calendars/GEBRUIKER/NAAM/</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last year to nine years ahead</source>
        <translation>Vorig jaar tot negen jaar vooruit</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name.ev2 (in the Events folder)</source>
        <extracomment>Keep &quot;.ev2&quot;: event files end in it.</extracomment>
        <translation>Naam.ev2 (in de map Events)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;URL:</source>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;ser:</source>
        <translation>&amp;Gebruiker:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From:</source>
        <translation>&amp;Van:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;To:</source>
        <translation>&amp;Tot:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Event file:</source>
        <translation>Ge&amp;beurtenisbestand:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>(unchanged)</source>
        <translation>(ongewijzigd)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The URL cannot be used</source>
        <translation>De URL kan niet worden gebruikt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter the name of the event file</source>
        <translation>Voer de naam van het gebeurtenisbestand in</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The range ends before it starts</source>
        <translation>De periode eindigt voordat deze begint</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionListModel</name>
    <message>
        <location filename="../src/ui/events/SubscriptionListModel.cpp" line="+52"/>
        <source>never</source>
        <extracomment>Last sync: the calendar has not been synchronised yet.</extracomment>
        <translation>nooit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event file</source>
        <translation>Gebeurtenisbestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last sync</source>
        <translation>Laatste synchronisatie</translation>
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
        <translation>Online kalender</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password of %1 for %2:</source>
        <extracomment>%1 is the user name, %2 the calendar&apos;s web address.</extracomment>
        <translation>Wachtwoord van %1 voor %2:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The password is kept for this session only. %1</source>
        <translation>Het wachtwoord wordt alleen voor deze sessie bewaard. %1</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>Online calendars synchronised; %n failed</source>
        <translation>
            <numerusform>Online kalenders gesynchroniseerd; %n mislukt</numerusform>
            <numerusform>Online kalenders gesynchroniseerd; %n mislukt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online calendars synchronised</source>
        <translation>Online kalenders gesynchroniseerd</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not synchronised: no password</source>
        <translation>Niet gesynchroniseerd: geen wachtwoord</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Synchronising %1 ...</source>
        <translation>Bezig met synchroniseren van %1 ...</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Unchanged</source>
        <translation>Ongewijzigd</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n events</source>
        <translation>
            <numerusform>%n gebeurtenis</numerusform>
            <numerusform>%n gebeurtenissen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionsWindow</name>
    <message>
        <location filename="../src/ui/events/SubscriptionsWindow.cpp" line="+21"/>
        <location line="+6"/>
        <source>Subscriptions</source>
        <translation>Abonnementen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Sync now</source>
        <translation>Nu &amp;synchroniseren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Bewerken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No subscription selected</source>
        <translation>Geen abonnement geselecteerd</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Remove the subscription? Its event file is kept.</source>
        <translation>Abonnement verwijderen? Het gebeurtenisbestand blijft bewaard.</translation>
    </message>
</context>
<context>
    <name>dw::ThumbnailGrid</name>
    <message>
        <location filename="../src/ui/browser/ThumbnailGrid.cpp" line="+92"/>
        <source>Thumbnails</source>
        <translation>Miniaturen</translation>
    </message>
</context>
<context>
    <name>dw::UserVariableDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/VariableDialogs.cpp" line="-180"/>
        <source>Choose %1</source>
        <extracomment>%1 is the field&apos;s caption, such as &quot;Default value&quot;.</extracomment>
        <translation>%1 kiezen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>User Variable</source>
        <translation>Gebruikersvariabele</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <location line="+76"/>
        <source>Default value</source>
        <translation>Standaardwaarde</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+10"/>
        <location line="+75"/>
        <source>Current value</source>
        <translation>Huidige waarde</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Variable name</source>
        <translation>Variabelenaam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picklist values</source>
        <translation>Keuzelijstwaarden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remark</source>
        <translation>Opmerking</translation>
    </message>
</context>
<context>
    <name>dw::UserVariablesModel</name>
    <message>
        <location filename="../src/ui/editor/UserVariablesModel.cpp" line="+64"/>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Set %1</source>
        <extracomment>Name of the undo step that sets an option; %1 is the option&apos;s description.</extracomment>
        <translation>%1 instellen</translation>
    </message>
</context>
<context>
    <name>dw::VariablePicker</name>
    <message>
        <location filename="../src/ui/parameters/VariableListModel.cpp" line="+14"/>
        <source>----- System Variables -----</source>
        <extracomment>A header line of the variable list; it must not begin with &quot;[&quot;.</extracomment>
        <translation>----- Systeemvariabelen -----</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>----- User Variables -----</source>
        <translation>----- Gebruikersvariabelen -----</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>----- Local Variables -----</source>
        <translation>----- Lokale variabelen -----</translation>
    </message>
    <message>
        <location filename="../src/ui/parameters/VariablePicker.cpp" line="+17"/>
        <location line="+6"/>
        <source>Variables</source>
        <translation>Variabelen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>dw::VersionCheckDialog</name>
    <message>
        <location filename="../src/ui/help/VersionCheckDialog.cpp" line="+56"/>
        <source>Error retrieving version info</source>
        <translation>Fout bij het ophalen van versie-informatie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error accessing %1</source>
        <translation>Fout bij toegang tot %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version check</source>
        <translation>Versiecontrole</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+43"/>
        <source>Retrieving...</source>
        <translation>Ophalen...</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Your version:</source>
        <translation>Uw versie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest version:</source>
        <translation>Nieuwste versie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade page:</source>
        <translation>Upgradepagina:</translation>
    </message>
</context>
</TS>
