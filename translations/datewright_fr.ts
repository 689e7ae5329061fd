<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Core</name>
    <message>
        <location filename="../src/core/FileAccess.cpp" line="+29"/>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire mais un périphérique, un tube ou un socket.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than the %1 limit (%2 bytes).</source>
        <translation>Le fichier dépasse la limite de %1 (%2 octets).</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is neither a file nor a device that can be written.</source>
        <translation>%1 n&apos;est ni un fichier ni un périphérique accessible en écriture.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is a pipe that no program reads.</source>
        <translation>%1 est un tube qu&apos;aucun programme ne lit.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The file is larger than the %1 limit.</source>
        <translation>Le fichier dépasse la limite de %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a name below %2.</source>
        <translation>%1 n&apos;est pas un nom situé sous %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+42"/>
        <source>%1 is a symbolic link: nothing is written through it, so it is skipped.</source>
        <translation>%1 est un lien symbolique&#xa0;: rien n&apos;est écrit à travers lui, il est donc ignoré.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>The file was not opened.</source>
        <translation>Le fichier n&apos;a pas été ouvert.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No file can be made in the folder %1: %2</source>
        <translation>Impossible de créer un fichier dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file was not prepared.</source>
        <translation>Le fichier n&apos;a pas été préparé.</translation>
    </message>
    <message>
        <location filename="../src/core/FlatXml.cpp" line="+163"/>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <location filename="../src/core/Recovery.cpp" line="+31"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Récupérer les modifications non enregistrées de %1 depuis %2&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/SettingsStore.cpp" line="+258"/>
        <source>The settings file %1 is a symbolic link to %2, which does not exist: the defaults are used and settings cannot be saved.</source>
        <translation>Le fichier de réglages %1 est un lien symbolique vers %2, qui n&apos;existe pas&#xa0;: les valeurs par défaut sont utilisées et les réglages ne peuvent pas être enregistrés.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The settings file %1 cannot be read: %2 The defaults are used and settings are not saved.</source>
        <translation>Impossible de lire le fichier de réglages %1&#xa0;: %2 Les valeurs par défaut sont utilisées et les réglages ne sont pas enregistrés.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The settings file %1 cannot be read; the defaults are used. It is kept as %2 when settings are saved.</source>
        <translation>Impossible de lire le fichier de réglages %1&#xa0;; les valeurs par défaut sont utilisées. Il est conservé sous le nom %2 lorsque les réglages sont enregistrés.</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Error loading %1</source>
        <translation>Erreur lors du chargement de %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a valid custom language file</source>
        <translation>%1 n&apos;est pas un fichier de langue personnalisée valide</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error saving to %1</source>
        <translation>Erreur lors de l&apos;enregistrement dans %1</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <location filename="../src/ui/app/DesktopProgram.cpp" line="+43"/>
        <source>Datewright already running</source>
        <translation>Datewright est déjà en cours d&apos;exécution</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/document/CalendarFile.cpp" line="+147"/>
        <source>Invalid file format for %1</source>
        <translation>Format de fichier non valide pour %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown file version found: %1</source>
        <translation>Version de fichier inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Error creating %1</source>
        <translation>Erreur lors de la création de %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error opening %1</source>
        <translation>Erreur lors de l&apos;ouverture de %1</translation>
    </message>
    <message>
        <location filename="../src/document/CalendarSession.cpp" line="+34"/>
        <source>No thumbnail image exists for this calendar. Would you like to create one now?</source>
        <translation>Il n&apos;existe aucune miniature pour ce calendrier. Voulez-vous la créer maintenant&#xa0;?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location filename="../src/document/ComponentSchemas.cpp" line="+600"/>
        <source>Unknown component type: %1</source>
        <translation>Type de composant inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/document/TreeCommands.cpp" line="+65"/>
        <source>Modify %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Add %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 setting already in Defaults section</source>
        <translation>Réglage %1 déjà présent dans la section Defaults</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Nothing selected</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Section nodes cannot be moved</source>
        <translation>Les sections ne peuvent pas être déplacées</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+24"/>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot copy section node</source>
        <translation>Impossible de copier une section</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one %1 setting allowed</source>
        <translation>Un seul réglage %1 est autorisé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>Copier %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot delete %1 section</source>
        <translation>Impossible de supprimer la section %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete selected %1 item?</source>
        <translation>Supprimer l&apos;élément %1 sélectionné&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <location filename="../src/document/TreeFocus.cpp" line="+24"/>
        <source>%1 section not found</source>
        <translation>Section %1 introuvable</translation>
    </message>
    <message>
        <location filename="../src/document/Variables.cpp" line="+96"/>
        <source>Variable name is required</source>
        <translation>Le nom de la variable est obligatoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable must begin with a letter</source>
        <translation>Le nom de la variable doit commencer par une lettre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid variable name. Only letters, numbers, and underscores and period allowed.</source>
        <translation>Nom de variable non valide. Seuls les lettres, les chiffres, le trait de soulignement et le point sont autorisés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid variable name. Only letters, numbers, underscores, and period allowed.</source>
        <translation>Nom de variable non valide. Seuls les lettres, les chiffres, le trait de soulignement et le point sont autorisés.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Variable %1 is already assigned</source>
        <translation>La variable %1 est déjà affectée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Description is required</source>
        <translation>La description est obligatoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picklist must contain at least 2 values</source>
        <translation>La liste de choix doit contenir au moins 2 valeurs</translation>
    </message>
</context>
<context>
    <name>EventFileList</name>
    <message>
        <location filename="../src/ui/events/EventFileList.cpp" line="+23"/>
        <source>Event files: %1</source>
        <translation>Fichiers d&apos;événements&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File already in event list:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Fichier déjà présent dans la liste des fichiers d&apos;événements&#xa0;:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No event files selected</source>
        <translation>Aucun fichier d&apos;événements sélectionné</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <location filename="../src/events/AppointmentImport.cpp" line="+160"/>
        <source>File is missing one or more required field headers:<byte value="xd"/><byte value="xd"/>Subject, Start Date, Start Time, End Date, End Time, All day event</source>
        <extracomment>The names after the colon are the file&apos;s column headers: keep them unchanged.</extracomment>
        <translation>Il manque au fichier un ou plusieurs en-têtes de champ obligatoires&#xa0;:<byte value="xd"/><byte value="xd"/>Subject, Start Date, Start Time, End Date, End Time, All day event</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+18"/>
        <location line="+355"/>
        <location line="+15"/>
        <source>File is invalid or empty</source>
        <translation>Fichier non valide ou vide</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>It holds more than %1 appointments, the most one import takes.</source>
        <translation>Il contient plus de %1 rendez-vous, le maximum d&apos;une importation.</translation>
    </message>
    <message>
        <location line="+357"/>
        <source>%1 holds no appointments: a line of column headers and at least one row are needed.</source>
        <translation>%1 ne contient aucun rendez-vous&#xa0;: il faut une ligne d&apos;en-têtes de colonnes et au moins une ligne de données.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+15"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file grew while it was read.</source>
        <translation>Le fichier a grandi pendant sa lecture.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Rows whose dates could not be read: %1</source>
        <translation>Lignes dont les dates n&apos;ont pas pu être lues&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fields cut at %1 characters: %2</source>
        <translation>Champs tronqués à %1 caractères&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Events imported: %1</source>
        <translation>Événements importés&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/events/EventCache.cpp" line="+29"/>
        <source>The list of event files names %1 files; only the first %2 are read (the list begins %3)</source>
        <translation>La liste des fichiers d&apos;événements nomme %1 fichiers&#xa0;; seuls les %2 premiers sont lus (la liste commence par %3)</translation>
    </message>
    <message>
        <location filename="../src/events/EventEditing.cpp" line="+77"/>
        <source>Event</source>
        <extracomment>A column header of the events list: the event&apos;s caption.</extracomment>
        <translation>Événement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timed</source>
        <extracomment>A column header of the events list: whether the event has start and stop times.</extracomment>
        <translation>Horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recur</source>
        <extracomment>A column header of the events list: whether the event recurs.</extracomment>
        <translation>Récurrent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every</source>
        <extracomment>A column header of the events list: the number of intervals between recurrences.</extracomment>
        <translation>Tous les</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interval</source>
        <extracomment>A column header of the events list: the unit of recurrence (year, month, week...).</extracomment>
        <translation>Période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <extracomment>A column header of the events list: the month the event recurs in.</extracomment>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>A column header of the events list: the day rule of the event.</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset</source>
        <extracomment>A column header of the events list: the shift in days.</extracomment>
        <translation>Décalage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A column header of the events list: the event&apos;s picture file.</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>You must select at least one day when using the week interval</source>
        <translation>Vous devez choisir au moins un jour avec la période «&#xa0;semaine&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must specify an event caption when no image is specified</source>
        <translation>Vous devez indiquer un libellé d&apos;événement lorsqu&apos;aucune image n&apos;est indiquée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Date is invalid</source>
        <translation>La date de début n&apos;est pas valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Date is invalid</source>
        <translation>La date de fin n&apos;est pas valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start date is later than stop date</source>
        <translation>La date de début est postérieure à la date de fin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start Time is invalid</source>
        <translation>L&apos;heure de début n&apos;est pas valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop Time is invalid</source>
        <translation>L&apos;heure de fin n&apos;est pas valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start time is later than stop time</source>
        <translation>L&apos;heure de début est postérieure à l&apos;heure de fin</translation>
    </message>
    <message>
        <location filename="../src/events/EventFile.cpp" line="+175"/>
        <location filename="../src/events/ICalendar.cpp" line="+1415"/>
        <source>Error creating %1</source>
        <translation>Erreur lors de la création de %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Error loading event file: %1</source>
        <translation>Erreur lors du chargement du fichier d&apos;événements&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/events/ICalendar.cpp" line="-1013"/>
        <source>Error loading %1</source>
        <translation>Erreur lors du chargement de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown version found in event file: %1</source>
        <translation>Version inconnue dans le fichier d&apos;événements&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File format not recognized</source>
        <translation>Format de fichier non reconnu</translation>
    </message>
    <message>
        <location filename="../src/events/ICalendar.cpp" line="+56"/>
        <source>The event &quot;%1&quot;</source>
        <extracomment>How messages name an event; %1 is its caption. Messages go on with a verb.</extracomment>
        <translation>L&apos;événement «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The event with UID %1</source>
        <translation>L&apos;événement d&apos;UID %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An event (VEVENT) without caption or UID</source>
        <translation>Un événement (VEVENT) sans libellé ni UID</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 starts in the year %2, outside the years 0001-9999.</source>
        <extracomment>%1 names an event (&quot;The event ...&quot;).</extracomment>
        <translation>%1 commence en l&apos;an %2, hors des années 0001-9999.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has no valid start (DTSTART).</source>
        <translation>%1 n&apos;a pas de début valide (DTSTART).</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The file makes more than %1 events.</source>
        <translation>Le fichier produit plus de %1 événements.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the rules of the file have more than %2 occurrences to go through up to it; choose a shorter range.</source>
        <translation>%1&#xa0;: les règles du fichier comptent plus de %2 occurrences à parcourir jusqu&apos;à lui&#xa0;; choisissez une plage plus courte.</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+10"/>
        <source>its UNTIL is no valid date</source>
        <extracomment>Why a rule cannot be evaluated; UNTIL names a part of the rule: keep it.</extracomment>
        <translation>son UNTIL n&apos;est pas une date valide</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>%1 has a date (RDATE) outside the years 0001-9999.</source>
        <translation>%1 a une date (RDATE) hors des années 0001-9999.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1: its rule %2 cannot be evaluated (%3); only its other dates are imported.</source>
        <translation>%1&#xa0;: sa règle %2 ne peut pas être évaluée (%3)&#xa0;; seules ses autres dates sont importées.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 makes more than %2 events.</source>
        <translation>%1 produit plus de %2 événements.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>unreadable iCalendar data</source>
        <translation>données iCalendar illisibles</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Components nest too deep (line %1).</source>
        <translation>Composants imbriqués trop profondément (ligne %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1 (%2) closes no open component: the file is damaged.</source>
        <translation>La ligne %1 (%2) ne ferme aucun composant ouvert&#xa0;: le fichier est endommagé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>BEGIN:%1 of line %2 is never closed: the file is cut short.</source>
        <translation>BEGIN:%1 de la ligne %2 n&apos;est jamais fermé&#xa0;: le fichier est tronqué.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>Le fichier contient des données binaires, pas du texte iCalendar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not begin with BEGIN:VCALENDAR: it is not an iCalendar file.</source>
        <translation>Le fichier ne commence pas par BEGIN:VCALENDAR&#xa0;: ce n&apos;est pas un fichier iCalendar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file does not end with END:VCALENDAR: it is cut short.</source>
        <translation>Le fichier ne se termine pas par END:VCALENDAR&#xa0;: il est tronqué.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+161"/>
        <source>The file holds more than %1 events (VEVENT).</source>
        <translation>Le fichier contient plus de %1 événements (VEVENT).</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>The time zone &quot;%1&quot; (VTIMEZONE)</source>
        <translation>Le fuseau horaire «&#xa0;%1&#xa0;» (VTIMEZONE)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 changes its offset by the rule %2: a time zone&apos;s rules repeat yearly.</source>
        <translation>%1 change de décalage selon la règle %2&#xa0;: les règles d&apos;un fuseau horaire se répètent chaque année.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 changes its offset by the rule %2: a time zone&apos;s rules name months and days only.</source>
        <translation>%1 change de décalage selon la règle %2&#xa0;: les règles d&apos;un fuseau horaire ne nomment que des mois et des jours.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no valid start</source>
        <translation>aucun début valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no valid UNTIL</source>
        <translation>aucun UNTIL valide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has a rule %2 that cannot be evaluated (%3).</source>
        <translation>%1 a une règle %2 qui ne peut pas être évaluée (%3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 changes its offset more than %2 times by the rule %3.</source>
        <translation>%1 change de décalage plus de %2 fois selon la règle %3.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The file is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>libical cannot read it as iCalendar.</source>
        <translation>libical ne peut pas le lire comme du iCalendar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It holds no calendar (VCALENDAR).</source>
        <translation>Il ne contient aucun calendrier (VCALENDAR).</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Events imported: %1
%2 events kept their repeat rule or date; %3 were written as single dates</source>
        <translation>Événements importés&#xa0;: %1
%2 événements ont gardé leur règle de répétition ou leur date&#xa0;; %3 ont été écrits comme dates uniques</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Left out %1 occurrences outside the years 1600-3999.</source>
        <translation>%1 occurrences hors des années 1600-3999 ont été omises.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more rules cannot be evaluated.</source>
        <translation>%1 autres règles ne peuvent pas être évaluées.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Events exported: %1; VEVENTs written: %2</source>
        <translation>Événements exportés&#xa0;: %1&#xa0;; VEVENT écrits&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Easter, season and moon events (%1) were written as single dates for the years %2.</source>
        <translation>Les événements de Pâques, de saison et de lune (%1) ont été écrits comme dates uniques pour les années %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 other repeating events were written as single dates for the years %2.</source>
        <translation>%1 autres événements récurrents ont été écrits comme dates uniques pour les années %2.</translation>
    </message>
    <message>
        <location filename="../src/events/Recurrence.cpp" line="+394"/>
        <source>INTERVAL is less than 1</source>
        <extracomment>The words in capitals name parts of an iCalendar recurrence rule: keep them unchanged.</extracomment>
        <translation>INTERVAL est inférieur à 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COUNT is less than 0</source>
        <translation>COUNT est inférieur à 0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WKST names no weekday</source>
        <translation>WKST ne désigne aucun jour de la semaine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYSECOND is out of range</source>
        <translation>BYSECOND est hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMINUTE is out of range</source>
        <translation>BYMINUTE est hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYHOUR is out of range</source>
        <translation>BYHOUR est hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMONTHDAY is out of range</source>
        <translation>BYMONTHDAY est hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYYEARDAY is out of range</source>
        <translation>BYYEARDAY est hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYWEEKNO is out of range</source>
        <translation>BYWEEKNO est hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMONTH is out of range</source>
        <translation>BYMONTH est hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYSETPOS is out of range</source>
        <translation>BYSETPOS est hors limites</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BYDAY is out of range</source>
        <translation>BYDAY est hors limites</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BYWEEKNO belongs to yearly rules only</source>
        <translation>BYWEEKNO ne s&apos;applique qu&apos;aux règles annuelles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYYEARDAY does not go with a daily, weekly or monthly rule</source>
        <translation>BYYEARDAY ne va pas avec une règle quotidienne, hebdomadaire ou mensuelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BYMONTHDAY does not go with a weekly rule</source>
        <translation>BYMONTHDAY ne va pas avec une règle hebdomadaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numbered BYDAY belongs to monthly and yearly rules only</source>
        <translation>un BYDAY numéroté ne s&apos;applique qu&apos;aux règles mensuelles et annuelles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a numbered BYDAY does not go with BYWEEKNO</source>
        <translation>un BYDAY numéroté ne va pas avec BYWEEKNO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an hourly or finer rule needs a start with a time of day</source>
        <translation>une règle horaire ou plus fine demande un début avec une heure</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it names no frequency (FREQ)</source>
        <translation>elle ne nomme aucune fréquence (FREQ)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it counts in another calendar (RSCALE)</source>
        <translation>elle compte dans un autre calendrier (RSCALE)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it names a leap month (BYMONTH)</source>
        <translation>elle nomme un mois intercalaire (BYMONTH)</translation>
    </message>
</context>
<context>
    <name>FileFlow</name>
    <message>
        <location filename="../src/ui/common/FileFlow.cpp" line="+44"/>
        <source>The contents of %1 have changed.<byte value="xd"/><byte value="xd"/>Save changes?</source>
        <translation>Le contenu de %1 a changé.<byte value="xd"/><byte value="xd"/>Enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/ui/common/FileFlow.h" line="+41"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/ui/common/ItemDialogParts.cpp" line="+3"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>ItemEditorWindows</name>
    <message>
        <location filename="../src/ui/mainwindow/ItemEditorWindows.cpp" line="+75"/>
        <source>%1 Parameters</source>
        <extracomment>Caption of the parameter editor; %1 is the component&apos;s type as files name it (MonthCal, Text, ...).</extracomment>
        <translation>Paramètres de %1</translation>
    </message>
</context>
<context>
    <name>ListWords</name>
    <message>
        <location filename="../src/ui/common/ItemDialogParts.cpp" line="-164"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easter</source>
        <translation>Pâques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar Equinox</source>
        <translation>Équinoxe de mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun Solstice</source>
        <translation>Solstice de juin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep Equinox</source>
        <translation>Équinoxe de septembre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec Solstice</source>
        <translation>Solstice de décembre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Qtr Moon</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Qtr Moon</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last Day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Sunday</source>
        <translation>1er dimanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Monday</source>
        <translation>1er lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Tuesday</source>
        <translation>1er mardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Wednesday</source>
        <translation>1er mercredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Thursday</source>
        <translation>1er jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Friday</source>
        <translation>1er vendredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Saturday</source>
        <translation>1er samedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Sunday</source>
        <translation>2e dimanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Monday</source>
        <translation>2e lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Tuesday</source>
        <translation>2e mardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Wednesday</source>
        <translation>2e mercredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Thursday</source>
        <translation>2e jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Friday</source>
        <translation>2e vendredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Saturday</source>
        <translation>2e samedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Sunday</source>
        <translation>3e dimanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Monday</source>
        <translation>3e lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Tuesday</source>
        <translation>3e mardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Wednesday</source>
        <translation>3e mercredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Thursday</source>
        <translation>3e jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Friday</source>
        <translation>3e vendredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Saturday</source>
        <translation>3e samedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Sunday</source>
        <translation>4e dimanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Monday</source>
        <translation>4e lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Tuesday</source>
        <translation>4e mardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Wednesday</source>
        <translation>4e mercredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Thursday</source>
        <translation>4e jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Friday</source>
        <translation>4e vendredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Saturday</source>
        <translation>4e samedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Sunday</source>
        <translation>Dernier dimanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Monday</source>
        <translation>Dernier lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Tuesday</source>
        <translation>Dernier mardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Wednesday</source>
        <translation>Dernier mercredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Thursday</source>
        <translation>Dernier jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Friday</source>
        <translation>Dernier vendredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Saturday</source>
        <translation>Dernier samedi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No change</source>
        <translation>Aucun changement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC clock</source>
        <translation>Date du système</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daily</source>
        <translation>Journalier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>equal to</source>
        <translation>égal à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not equal to</source>
        <translation>différent de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>greater than</source>
        <translation>supérieur à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>greater than or equal to</source>
        <translation>supérieur ou égal à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than</source>
        <translation>inférieur à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than or equal to</source>
        <translation>inférieur ou égal à</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picklist</source>
        <translation>Liste de choix</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <location filename="../src/output/CalendarFolder.cpp" line="+101"/>
        <source>Category: %1</source>
        <extracomment>A group of calendars in the browser; %1 is the category or author they share.</extracomment>
        <translation>Catégorie&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author: %1</source>
        <translation>Auteur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>[none]</source>
        <extracomment>Calendars without a category or author.</extracomment>
        <translation>[aucun]</translation>
    </message>
    <message>
        <location filename="../src/output/ExportRun.cpp" line="+50"/>
        <source>%1 jobs would hold %2 pages of %3 x %4 pixels at once, more than the %5 MB of memory a run may take: %6 jobs are used</source>
        <translation>%1 tâches occuperaient à la fois %2 pages de %3 x %4 pixels, plus que les %5 Mo de mémoire autorisés pour une exécution&#xa0;: %6 tâches sont utilisées</translation>
    </message>
    <message>
        <location filename="../src/output/ImageExport.cpp" line="+45"/>
        <source>true</source>
        <extracomment>A colour depth of exported images: full colour.</extracomment>
        <translation>couleurs vraies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b&amp;&amp;w</source>
        <extracomment>A colour depth of exported images: black and white. &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;.</extracomment>
        <translation>n&amp;&amp;b</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>grayscale</source>
        <extracomment>A colour depth of exported images: shades of grey.</extracomment>
        <translation>niveaux de gris</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 images (*.%2)</source>
        <extracomment>A file dialog filter: %1 is the format&apos;s name, %2 its extension. Keep the pattern in parentheses unchanged.</extracomment>
        <translation>Images %1 (*.%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The page cannot be resampled to %1 x %2 pixels.</source>
        <translation>La page ne peut pas être rééchantillonnée à %1 x %2 pixels.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>There is not enough memory for the %1 x %2 page.</source>
        <translation>Mémoire insuffisante pour la page de %1 x %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error saving image to %1</source>
        <translation>Erreur lors de l&apos;enregistrement de l&apos;image dans %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 x %2 image saved to %3</source>
        <translation>Image de %1 x %2 enregistrée dans %3</translation>
    </message>
    <message>
        <location filename="../src/output/ImageWriters.cpp" line="+52"/>
        <source>The %1 x %2 image cannot be written as %3.</source>
        <translation>L&apos;image de %1 x %2 ne peut pas être écrite au format %3.</translation>
    </message>
    <message>
        <location filename="../src/output/PageGeometry.cpp" line="+28"/>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An image of %1 has no pixels: width and height must be at least 1.</source>
        <translation>Une image de %1 n&apos;a aucun pixel&#xa0;: la largeur et la hauteur doivent valoir au moins 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An image of %1 exceeds the limit of %2 pixels a side.</source>
        <translation>Une image de %1 dépasse la limite de %2 pixels par côté.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An image of %1 exceeds the limit of %2 pixels in all.</source>
        <translation>Une image de %1 dépasse la limite de %2 pixels au total.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Negative values not allowed</source>
        <translation>Les valeurs négatives ne sont pas autorisées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drawing width and height must be from 10 to 32000 pixels</source>
        <translation>La largeur et la hauteur du dessin doivent être comprises entre 10 et 32000 pixels</translation>
    </message>
    <message>
        <location filename="../src/output/PreviewLayout.cpp" line="+13"/>
        <source>Fit</source>
        <extracomment>The zoom that fits the whole page into the preview.</extracomment>
        <translation>Ajuster</translation>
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
        <translation>x&#xa0;: %1  y&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Image file (%1 x %2)</source>
        <translation>Fichier image (%1 x %2)</translation>
    </message>
    <message>
        <location filename="../src/output/Printer.cpp" line="+66"/>
        <source>Minimum left margin for current paper is %1</source>
        <translation>La marge gauche minimale pour le papier actuel est %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum right margin for current paper is %1</source>
        <translation>La marge droite minimale pour le papier actuel est %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum top margin for current paper is %1</source>
        <translation>La marge supérieure minimale pour le papier actuel est %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum bottom margin for current paper is %1</source>
        <translation>La marge inférieure minimale pour le papier actuel est %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Drawing width and height must be greater than 0 pixels</source>
        <translation>La largeur et la hauteur du dessin doivent être supérieures à 0 pixel</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location filename="../src/output/PrintRun.cpp" line="+45"/>
        <source>[Page %1 of %2, copy %3 of %4]</source>
        <extracomment>The status text while printing; %1 and %2 count pages, %3 and %4 copies.</extracomment>
        <translation>[Page %1 sur %2, copie %3 sur %4]</translation>
    </message>
    <message>
        <location filename="../src/output/Resample.cpp" line="+79"/>
        <source>Source bitmap too small</source>
        <translation>Image source trop petite</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <location line="+4"/>
        <source>Destination bitmap size not allowed</source>
        <translation>Taille de l&apos;image de destination non autorisée</translation>
    </message>
    <message>
        <location filename="../src/output/Thumbnail.cpp" line="+32"/>
        <source>Current calendar is untitled. Select File/Save before creating thumbnail.</source>
        <translation>Le calendrier actuel est sans titre. Choisissez Fichier/Enregistrer avant de créer la miniature.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It is the calendar file %1 itself.</source>
        <translation>C&apos;est le fichier de calendrier %1 lui-même.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page could not be drawn.</source>
        <translation>La page n&apos;a pas pu être dessinée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The thumbnail could not be written.</source>
        <translation>La miniature n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error creating thumbnail: %1</source>
        <translation>Erreur lors de la création de la miniature&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thumbnail image saved to %1</source>
        <translation>Miniature enregistrée dans %1</translation>
    </message>
    <message>
        <location filename="../src/output/ThumbnailCache.cpp" line="+92"/>
        <source>There is no file or picture to keep.</source>
        <translation>Il n&apos;y a aucun fichier ni aucune image à conserver.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
</context>
<context>
    <name>ParamEditing</name>
    <message>
        <location filename="../src/ui/common/ParamEditing.cpp" line="+53"/>
        <source>Unknown type: %1</source>
        <translation>Type inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select Image File</source>
        <translation>Choisir un fichier image</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Images (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Bitmap Images (*.bmp)|*.bmp|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Images (*.png)|*.png</source>
        <extracomment>Keep the pattern in parentheses unchanged. Keep the patterns after each | unchanged too.</extracomment>
        <translation>Toutes les images (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Images bitmap (*.bmp)|*.bmp|Images GIF (*.gif)|*.gif|Images JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Images PNG (*.png)|*.png</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1: &quot;%2&quot; is no colour. Write it as red.green.blue (0 to 255 each), as #rrggbb or as a colour name.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une couleur. Écrivez-la sous la forme rouge.vert.bleu (0 à 255 chacun), #rrggbb ou un nom de couleur.</translation>
    </message>
</context>
<context>
    <name>PreferencesEdit</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesEdit.cpp" line="+98"/>
        <source>Custom entry for %1 is blank</source>
        <translation>L&apos;entrée personnalisée pour %1 est vide</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Select Calendar Files Folder</source>
        <translation>Choisir le dossier des fichiers de calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Event Files Folder</source>
        <translation>Choisir le dossier des fichiers d&apos;événements</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Image Files Folder</source>
        <translation>Choisir le dossier des fichiers image</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <location filename="../src/print/QtPrinter.cpp" line="+219"/>
        <source>Qt could not write the PDF file.</source>
        <translation>Qt n&apos;a pas pu écrire le fichier PDF.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <location filename="../src/render/ImageCache.cpp" line="+123"/>
        <location line="+14"/>
        <source>not enough memory for the picture %1 (%2 x %3)</source>
        <translation>mémoire insuffisante pour l&apos;image %1 (%2 x %3)</translation>
    </message>
    <message>
        <location filename="../src/render/Renderers.cpp" line="+227"/>
        <source>Error loading bitmap: %1</source>
        <translation>Erreur lors du chargement de l&apos;image&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <location filename="../src/script/ItemDialogRules.cpp" line="+150"/>
        <source>No target label specified</source>
        <translation>Aucune étiquette cible indiquée</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Unknown type: %1</source>
        <translation>Type inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No Result variable specified</source>
        <translation>Aucune variable Result indiquée</translation>
    </message>
    <message>
        <location filename="../src/script/Jump.cpp" line="+49"/>
        <source>Jump target %1 not found</source>
        <translation>Cible de saut %1 introuvable</translation>
    </message>
    <message>
        <location filename="../src/script/ParamAccess.cpp" line="+191"/>
        <source>The variables would hold more than %1 MB of text together</source>
        <translation>Les variables contiendraient ensemble plus de %1 Mo de texte</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error in Script item %1</source>
        <extracomment>The first line of a script error; %1 is the item&apos;s position in the Script section.</extracomment>
        <translation>Erreur dans l&apos;élément %1 de la section Script</translation>
    </message>
    <message>
        <location filename="../src/script/ScriptRunner.cpp" line="+67"/>
        <source>Maximum jump count exceeded: %1</source>
        <translation>Nombre maximal de sauts dépassé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Sync</name>
    <message>
        <location filename="../src/sync/CalendarFetch.cpp" line="+84"/>
        <source>The server&apos;s answer is not an iCalendar file.</source>
        <translation>La réponse du serveur n&apos;est pas un fichier iCalendar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s answer is not an iCalendar file (it is %1).</source>
        <translation>La réponse du serveur n&apos;est pas un fichier iCalendar (c&apos;est %1).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server refused the user name or password (HTTP 401).</source>
        <translation>Le serveur a refusé le nom d&apos;utilisateur ou le mot de passe (HTTP 401).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server asks for a user name and password (HTTP 401).</source>
        <translation>Le serveur demande un nom d&apos;utilisateur et un mot de passe (HTTP 401).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server refuses access to this calendar (HTTP 403).</source>
        <translation>Le serveur refuse l&apos;accès à ce calendrier (HTTP 403).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server has no calendar at this address (HTTP 404).</source>
        <translation>Le serveur n&apos;a aucun calendrier à cette adresse (HTTP 404).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server answered HTTP %1.</source>
        <translation>Le serveur a répondu HTTP %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server answered HTTP %1 %2.</source>
        <translation>Le serveur a répondu HTTP %1 %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The server cannot be reached: it refused the connection.</source>
        <translation>Le serveur est injoignable&#xa0;: il a refusé la connexion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server cannot be reached: its name is not known.</source>
        <translation>Le serveur est injoignable&#xa0;: son nom est inconnu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Le serveur n&apos;a pas répondu dans les %1 secondes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server closed the connection.</source>
        <translation>Le serveur a fermé la connexion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no network connection.</source>
        <translation>Aucune connexion réseau.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>It is not the address of an online calendar (https://, http:// or webcal://).</source>
        <translation>Ce n&apos;est pas l&apos;adresse d&apos;un calendrier en ligne (https://, http:// ou webcal://).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address holds a password; give the password on its own instead.</source>
        <translation>L&apos;adresse contient un mot de passe&#xa0;; indiquez plutôt le mot de passe à part.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The user name and password are sent only over https, and this address is http.</source>
        <translation>Le nom d&apos;utilisateur et le mot de passe ne sont envoyés que par https, et cette adresse est en http.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The certificate file %1 cannot be read. %2</source>
        <translation>Impossible de lire le fichier de certificat %1. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The certificate file %1 holds no PEM certificate.</source>
        <translation>Le fichier de certificat %1 ne contient aucun certificat PEM.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>La réponse du serveur dépasse %1 Mo.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The server&apos;s certificate is not trusted: %1.</source>
        <translation>Le certificat du serveur n&apos;est pas fiable&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The server redirected more than %1 times.</source>
        <translation>Le serveur a redirigé plus de %1 fois.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server redirected to an address that is not http(s).</source>
        <translation>Le serveur a redirigé vers une adresse qui n&apos;est pas en http(s).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server redirected from https to plain http.</source>
        <translation>Le serveur a redirigé de https vers du http simple.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The server&apos;s answer is not a CalDAV list of events.</source>
        <translation>La réponse du serveur n&apos;est pas une liste d&apos;événements CalDAV.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server sent an event that is not iCalendar.</source>
        <translation>Le serveur a envoyé un événement qui n&apos;est pas au format iCalendar.</translation>
    </message>
    <message>
        <location filename="../src/sync/Keyring.cpp" line="+18"/>
        <source>The system keyring cannot be used: %1</source>
        <translation>Le trousseau de clés du système est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/SubscriptionSync.cpp" line="+22"/>
        <source>Error synchronising %1</source>
        <translation>Erreur lors de la synchronisation de %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The event file %1 cannot be written. %2</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;événements %1. %2</translation>
    </message>
</context>
<context>
    <name>dw::AboutDialog</name>
    <message>
        <location filename="../src/ui/help/AboutDialog.cpp" line="+17"/>
        <source>About Datewright</source>
        <translation>À propos de Datewright</translation>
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
        <translation>Ouvrir un calendrier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rename Calendar</source>
        <translation>Renommer le calendrier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New file name</source>
        <translation>Nouveau nom de fichier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Locate Default Folder</source>
        <translation>Aller au dossier par défaut</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Sort by:</source>
        <extracomment>The leading space keeps the caption off the edge.</extracomment>
        <translation> Trier par&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calendar files (*.dw2)</source>
        <extracomment>Keep the pattern in parentheses unchanged.</extracomment>
        <translation>Fichiers de calendrier (*.dw2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calendar files</source>
        <translation>Fichiers de calendrier</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Open</source>
        <extracomment>Menu command: open the chosen calendar.</extracomment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>No calendars found in current folder. Would you like to locate the default calendar folder?</source>
        <translation>Aucun calendrier trouvé dans le dossier actuel. Voulez-vous aller au dossier de calendriers par défaut&#xa0;?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Filename must contain &quot;.dw2&quot; file extension</source>
        <translation>Le nom de fichier doit avoir l&apos;extension «&#xa0;.dw2&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error renaming %1 to %2</source>
        <translation>Erreur lors du renommage de %1 en %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete %1?</source>
        <extracomment>%1 is the calendar&apos;s file name.</extracomment>
        <translation>Supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error deleting %1</source>
        <translation>Erreur lors de la suppression de %1</translation>
    </message>
</context>
<context>
    <name>dw::CalendarListModel</name>
    <message>
        <location filename="../src/ui/browser/CalendarListModel.cpp" line="+56"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Catégorie</translation>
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
        <translation>Données</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remark</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>dw::DateBar</name>
    <message>
        <location filename="../src/ui/mainwindow/DateBar.cpp" line="+43"/>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Day</source>
        <extracomment>Accessible name of the date bar&apos;s day of the month field.</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Année</translation>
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
        <translation>Année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>The day of the month the date preset sets.</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>dw::EditorPage</name>
    <message>
        <location filename="../src/ui/editor/EditorPage.cpp" line="+30"/>
        <source>Calendar tree</source>
        <translation>Arborescence du calendrier</translation>
    </message>
</context>
<context>
    <name>dw::EventDialog</name>
    <message>
        <location filename="../src/ui/events/EventDialog.cpp" line="+82"/>
        <source>Add Event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Event</source>
        <translation>Copier l&apos;événement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Event</source>
        <translation>Modifier l&apos;événement</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>Période</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Display day list</source>
        <translation>Afficher la liste des jours</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Weekdays</source>
        <translation>Jours de la semaine</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show available colors</source>
        <translation>Afficher les couleurs disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set to today&apos;s date</source>
        <translation>Mettre la date du jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set to start date</source>
        <translation>Mettre la date de début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event caption</source>
        <translation>Libellé de l&apos;événement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color (leave blank for default)</source>
        <translation>Couleur (vide pour la couleur par défaut)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timed event?</source>
        <translation>Événement avec horaire&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date (yyyy-mm-dd)</source>
        <translation>Date de début (aaaa-mm-jj)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date (yyyy-mm-dd)</source>
        <translation>Date de fin (aaaa-mm-jj)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recurring event?</source>
        <translation>Événement récurrent&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <source>Day</source>
        <extracomment>The day of the month (or the weekday) an event falls on.</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+304"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="-303"/>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Image file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>Next dates: none while the event is incomplete</source>
        <translation>Prochaines dates&#xa0;: aucune tant que l&apos;événement est incomplet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next dates: none from %1 on</source>
        <translation>Prochaines dates&#xa0;: aucune à partir du %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next dates: %1</source>
        <extracomment>%1 is a list of dates such as &quot;Mon 2025-03-03, Mon 2025-03-10&quot;.</extracomment>
        <translation>Prochaines dates&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>dw::EventFileSelectionDialog</name>
    <message>
        <location filename="../src/ui/events/EventFileSelectionDialog.cpp" line="+57"/>
        <source>Select Event Files</source>
        <translation>Choisir des fichiers d&apos;événements</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look &amp;in:</source>
        <translation>Rechercher &amp;dans&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up one level</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locate default folder</source>
        <translation>Aller au dossier par défaut</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add to list</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of &amp;type:</source>
        <translation>&amp;Type de fichiers&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Files (*.ev2)</source>
        <extracomment>Keep the pattern in parentheses unchanged.</extracomment>
        <translation>Fichiers d&apos;événements (*.ev2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Event list</source>
        <translation>Liste des fichiers d&apos;événements</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>dw::EventsEditor</name>
    <message>
        <location filename="../src/ui/events/EventsEditor.cpp" line="+53"/>
        <source>Event files (*.ev2)|*.ev2|All files (*.*)|*.*</source>
        <extracomment>Keep the pattern in parentheses unchanged. Keep the patterns after each | unchanged too.</extracomment>
        <translation>Fichiers d&apos;événements (*.ev2)|*.ev2|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Save Event File</source>
        <translation>Enregistrer le fichier d&apos;événements</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events files (*.ev2)|*.ev2|All files (*.*)|*.*</source>
        <translation>Fichiers d&apos;événements (*.ev2)|*.ev2|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Event file...</source>
        <translation>&amp;Fichier d&apos;événements...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlook CSV file...</source>
        <translation>Fichier CSV Outlook...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;iCalendar file...</source>
        <translation>Fichier &amp;iCalendar...</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ex&amp;port</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Su&amp;bscribe to online calendar...</source>
        <translation>S&apos;&amp;abonner à un calendrier en ligne...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscrip&amp;tions...</source>
        <translation>A&amp;bonnements...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;dit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step undone, such as &quot;Add event&quot;.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step redone, such as &quot;Add event&quot;.</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Event</source>
        <translation>É&amp;vénement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy...</source>
        <translation>&amp;Copier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sort column</source>
        <translation>&amp;Trier la colonne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Event help</source>
        <translation>&amp;Aide sur les événements</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open</source>
        <extracomment>Tool-bar caption: open a file.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an event file</source>
        <translation>Ouvrir un fichier d&apos;événements</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import an Outlook CSV file or an iCalendar file</source>
        <translation>Importer un fichier CSV Outlook ou un fichier iCalendar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save event file</source>
        <translation>Enregistrer le fichier d&apos;événements</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a new event</source>
        <translation>Ajouter un nouvel événement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit selected event</source>
        <translation>Modifier l&apos;événement sélectionné</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>   Delete   </source>
        <extracomment>The spaces widen the button; keep them around the word.</extracomment>
        <translation>   Supprimer   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected event</source>
        <translation>Supprimer l&apos;événement sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display help file</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Event Color</source>
        <translation>Couleur de l&apos;événement</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Open event file</source>
        <translation>Ouvrir un fichier d&apos;événements</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Insert event file into current list</source>
        <translation>Insérer un fichier d&apos;événements dans la liste actuelle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert event file</source>
        <translation>Insérer un fichier d&apos;événements</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events added to list: %1</source>
        <translation>Événements ajoutés à la liste&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+19"/>
        <source>Import Outlook CSV file</source>
        <translation>Importer un fichier CSV Outlook</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Comma Separated Values files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation>Fichiers de valeurs séparées par des virgules (*.csv)|*.csv|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Importing appointments...</source>
        <translation>Importation des rendez-vous...</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+18"/>
        <source>Import iCalendar file</source>
        <translation>Importer un fichier iCalendar</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+28"/>
        <source>iCalendar files (*.ics)|*.ics|All files (*.*)|*.*</source>
        <translation>Fichiers iCalendar (*.ics)|*.ics|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Importing events...</source>
        <translation>Importation des événements...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export iCalendar file</source>
        <translation>Exporter un fichier iCalendar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exporting events...</source>
        <translation>Exportation des événements...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Another subscription keeps the event file %1</source>
        <translation>Un autre abonnement utilise déjà le fichier d&apos;événements %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No event selected</source>
        <translation>Aucun événement sélectionné</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy event</source>
        <translation>Copier l&apos;événement</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edit event</source>
        <translation>Modifier l&apos;événement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1<byte value="xd"/><byte value="xd"/>Delete selected event?</source>
        <extracomment>%1 is the event&apos;s caption.</extracomment>
        <translation>%1<byte value="xd"/><byte value="xd"/>Supprimer l&apos;événement sélectionné&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete event</source>
        <translation>Supprimer l&apos;événement</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No column selected</source>
        <translation>Aucune colonne sélectionnée</translation>
    </message>
    <message>
        <location filename="../src/ui/events/EventsEditor.h" line="+53"/>
        <source>Events Editor</source>
        <translation>Éditeur d&apos;événements</translation>
    </message>
</context>
<context>
    <name>dw::ExportDialog</name>
    <message>
        <location filename="../src/ui/output/ExportDialog.cpp" line="+35"/>
        <source>Export to image file</source>
        <translation>Exporter vers un fichier image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Color depth</source>
        <translation>Profondeur de couleur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Jpg quality</source>
        <translation>Qualité JPG</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full</source>
        <translation>Pleine taille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Thumbnail size (resampled from full size)</source>
        <translation>Taille de la miniature (rééchantillonnée depuis la pleine taille)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set full size</source>
        <translation>Remettre en pleine taille</translation>
    </message>
</context>
<context>
    <name>dw::ExportImageSettingsDialog</name>
    <message>
        <location filename="../src/ui/output/ExportImageSettingsDialog.cpp" line="+24"/>
        <source>Image width:</source>
        <translation>Largeur de l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height:</source>
        <translation>Hauteur de l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin:</source>
        <translation>Marge gauche&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right margin:</source>
        <translation>Marge droite&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top margin:</source>
        <translation>Marge supérieure&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom margin:</source>
        <translation>Marge inférieure&#xa0;:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export Image Settings</source>
        <translation>Réglages de l&apos;image d&apos;exportation</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drawing width:</source>
        <translation>Largeur du dessin&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drawing height:</source>
        <translation>Hauteur du dessin&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose background color</source>
        <translation>Choisir la couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background color:</source>
        <translation>Couleur d&apos;arrière-plan&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remark:</source>
        <translation>Remarque&#xa0;:</translation>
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
        <translation>Paramètre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value / Variable</source>
        <translation>Valeur / Variable</translation>
    </message>
</context>
<context>
    <name>dw::FunctionTree</name>
    <message>
        <location filename="../src/ui/itemdialogs/FunctionValueDelegate.cpp" line="+175"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>dw::FunctionValueDelegate</name>
    <message>
        <location line="-89"/>
        <location line="+1"/>
        <source>Show variable list</source>
        <translation>Afficher la liste des variables</translation>
    </message>
</context>
<context>
    <name>dw::HelpWindow</name>
    <message>
        <location filename="../src/ui/help/HelpWindow.cpp" line="+170"/>
        <source>Datewright Help</source>
        <translation>Aide de Datewright</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Contents</source>
        <extracomment>Tool bar button: the help&apos;s table of contents.</extracomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Catégorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>dw::JumpDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/JumpDialog.cpp" line="+23"/>
        <source>Conditional jump</source>
        <translation>Saut conditionnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare as numbers</source>
        <translation>Comparer comme des nombres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare as strings</source>
        <translation>Comparer comme des chaînes</translation>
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
        <translation>Sauter à l&apos;étiquette</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First variable/value</source>
        <translation>Première variable/valeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test</source>
        <extracomment>The comparison of the two values (=, &lt;, &gt;, ...).</extracomment>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second variable/value</source>
        <translation>Seconde variable/valeur</translation>
    </message>
</context>
<context>
    <name>dw::LanguageNamesModel</name>
    <message>
        <location filename="../src/ui/preferences/LanguageNamesModel.cpp" line="+38"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>dw::LocalVariableDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/VariableDialogs.cpp" line="+225"/>
        <source>Local Variable</source>
        <translation>Variable locale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable name</source>
        <translation>Nom de la variable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default value</source>
        <translation>Valeur par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>dw::MainActions</name>
    <message>
        <location filename="../src/ui/mainwindow/MainActions.cpp" line="+37"/>
        <source>I&amp;nformation default...</source>
        <extracomment>Add menu: a Defaults item of that type (its name as files write it).</extracomment>
        <translation>I&amp;nformation par défaut...</translation>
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
        <translation>Ajouter une option Information à la section Defaults</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Printer default...</source>
        <translation>Im&amp;primante par défaut...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add printer option to Defaults section</source>
        <translation>Ajouter une option d&apos;imprimante à la section Defaults</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport image default...</source>
        <translation>Image d&apos;e&amp;xportation par défaut...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+125"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Add export image option to Defaults section</source>
        <translation>Ajouter une option d&apos;image d&apos;exportation à la section Defaults</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;DateSet default...</source>
        <translation>&amp;DateSet par défaut...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DateSet</source>
        <translation>DateSet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add date adjustment to Defaults section</source>
        <translation>Ajouter un ajustement de date à la section Defaults</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;User variable...</source>
        <translation>Variable &amp;utilisateur...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User</source>
        <extracomment>Side bar caption of the button that adds a user variable; keep it short.</extracomment>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new user variable</source>
        <translation>Ajouter une nouvelle variable utilisateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local &amp;variable...</source>
        <translation>Variable l&amp;ocale...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local</source>
        <extracomment>Side bar caption of the button that adds a local variable; keep it short.</extracomment>
        <translation>Locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new local variable</source>
        <translation>Ajouter une nouvelle variable locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Jump...</source>
        <translation>&amp;Jump...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump</source>
        <translation>Saut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Jump command to Script section</source>
        <translation>Ajouter une commande Jump à la section Script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Function...</source>
        <translation>&amp;Function...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Function to Script section</source>
        <translation>Ajouter une Function à la section Script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Text...</source>
        <translation>&amp;Text...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Text component to Script section</source>
        <translation>Ajouter un composant Text à la section Script</translation>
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
        <translation>Ajouter un composant Image à la section Script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Line...</source>
        <translation>&amp;Line...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Line component to Script section</source>
        <translation>Ajouter un composant Line à la section Script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Rectangle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rect</source>
        <translation>Rect.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Rectangle component to Script section</source>
        <translation>Ajouter un composant Rectangle à la section Script</translation>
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
        <translation>Ajouter un composant Ellipse à la section Script</translation>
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
        <translation>Heures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Hourly calendar to Script section</source>
        <translation>Ajouter un calendrier horaire à la section Script</translation>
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
        <translation>Jours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Daily calendar to Script section</source>
        <translation>Ajouter un calendrier journalier à la section Script</translation>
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
        <translation>Semaines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Weekly calendar to Script section</source>
        <translation>Ajouter un calendrier hebdomadaire à la section Script</translation>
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
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Monthly calendar to Script section</source>
        <translation>Ajouter un calendrier mensuel à la section Script</translation>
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
        <translation>Année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Yearly calendar to Script section</source>
        <translation>Ajouter un calendrier annuel à la section Script</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open...</source>
        <extracomment>Tool bar captions here are verbs (open a file, save it, print, export).</extracomment>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a calendar file</source>
        <translation>Ouvrir un fichier de calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save calendar</source>
        <translation>Enregistrer le calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Update thumbnail</source>
        <translation>&amp;Mettre à jour la miniature</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print calendar</source>
        <translation>Imprimer le calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export calendar to image file</source>
        <translation>Exporter le calendrier vers un fichier image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;vents...</source>
        <translation>É&amp;vénements...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events editor</source>
        <translation>Éditeur d&apos;événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;ferences</source>
        <translation>Pré&amp;férences</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pref</source>
        <extracomment>Tool bar caption for Preferences; keep it short.</extracomment>
        <translation>Préf.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User preferences</source>
        <translation>Préférences de l&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset default options</source>
        <translation>Rétablir les options par &amp;défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear list</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Printer</source>
        <comment>preview mode</comment>
        <extracomment>Preview mode: the page as the printer prints it.</extracomment>
        <translation>&amp;Imprimante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export file</source>
        <comment>preview mode</comment>
        <extracomment>Preview mode: the page as an exported image file.</extracomment>
        <translation>&amp;Fichier d&apos;exportation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Off</source>
        <extracomment>Preview mode: no preview.</extracomment>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Printer...</source>
        <translation>&amp;Imprimante...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export file...</source>
        <translation>&amp;Fichier d&apos;exportation...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Portrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Display &amp;margins</source>
        <translation>Afficher les &amp;marges</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show page margins</source>
        <translation>Afficher les marges de la page</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move &amp;up</source>
        <extracomment>Side bar caption: moves the selected item up.</extracomment>
        <translation>M&amp;onter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move selected item up</source>
        <translation>Monter l&apos;élément sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mo&amp;ve down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selected item down</source>
        <translation>Descendre l&apos;élément sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy selected item</source>
        <translation>Copier l&apos;élément sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected item</source>
        <translation>Supprimer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fit</source>
        <extracomment>Zoom: the whole page fits the preview.</extracomment>
        <translation>Ajuster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Contents</source>
        <extracomment>Help menu: the help&apos;s table of contents.</extracomment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display help file</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Version check...</source>
        <translation>&amp;Vérifier la version...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Web site...</source>
        <translation>Site &amp;web...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Recen&amp;t</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Canvas</source>
        <translation>&amp;Canevas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Orientation</source>
        <translation>&amp;Orientation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>  Preview  </source>
        <extracomment>Tool bar caption; the spaces widen the button.</extracomment>
        <translation>  Aperçu  </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set preview mode</source>
        <translation>Définir le mode d&apos;aperçu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Printer</source>
        <extracomment>Tool bar&apos;s Setup menu: the printer&apos;s settings.</extracomment>
        <translation>&amp;Imprimante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export image</source>
        <translation>Image d&apos;&amp;exportation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer / Export settings</source>
        <translation>Réglages d&apos;imprimante / d&apos;exportation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Orient</source>
        <extracomment>Tool bar caption for the page orientation; keep it short.</extracomment>
        <translation>Orient.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Portrait / Landscape orientation</source>
        <translation>Choisir l&apos;orientation Portrait / Paysage</translation>
    </message>
</context>
<context>
    <name>dw::MainWindow</name>
    <message>
        <location filename="../src/ui/mainwindow/MainWindow.cpp" line="+72"/>
        <source>Datewright files (*.dw2)|*.dw2|All files (*.*)|*.*</source>
        <extracomment>Translate only the descriptions; keep the patterns in parentheses, the patterns after each | and the | separators unchanged.</extracomment>
        <translation>Fichiers Datewright (*.dw2)|*.dw2|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save Calendar File</source>
        <translation>Enregistrer le fichier de calendrier</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>U&amp;ndo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor</source>
        <translation>Éditeur</translation>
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
        <translation>Aucune option n&apos;est disponible pour le calendrier actuel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset options for the current calendar to their default values?</source>
        <translation>Rétablir les valeurs par défaut des options du calendrier actuel&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset default options</source>
        <extracomment>Name of the undo step.</extracomment>
        <translation>Rétablir les options par défaut</translation>
    </message>
</context>
<context>
    <name>dw::OptionDelegate</name>
    <message>
        <location filename="../src/ui/editor/OptionDelegate.cpp" line="+63"/>
        <source>Unknown type: %1</source>
        <translation>Type inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Option value</source>
        <translation>Valeur de l&apos;option</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose</source>
        <extracomment>Accessible name of the button that opens a picker for the option&apos;s value.</extracomment>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>dw::OptionsPage</name>
    <message>
        <location filename="../src/ui/editor/OptionsPage.cpp" line="+33"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Color Sample</source>
        <translation>Exemple de couleur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Font Sample 12345</source>
        <translation>Exemple de police 12345</translation>
    </message>
</context>
<context>
    <name>dw::OutputCommands</name>
    <message>
        <location filename="../src/ui/mainwindow/OutputCommands.cpp" line="+90"/>
        <source>Print to PDF file</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files (*.pdf)|*.pdf</source>
        <extracomment>Translate only the description; keep the patterns and the | separator unchanged.</extracomment>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error printing to %1</source>
        <extracomment>%1 is the PDF file or the printer&apos;s name.</extracomment>
        <translation>Erreur lors de l&apos;impression vers %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save calendar image to file</source>
        <translation>Enregistrer l&apos;image du calendrier dans un fichier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writing the image...</source>
        <translation>Écriture de l&apos;image...</translation>
    </message>
</context>
<context>
    <name>dw::ParamRowsModel</name>
    <message>
        <location filename="../src/ui/parameters/ParamRowsModel.cpp" line="+104"/>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>dw::ParameterEditor</name>
    <message>
        <location filename="../src/ui/parameters/ParameterEditor.cpp" line="+153"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Parameter type</source>
        <translation>Type de paramètre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value preview</source>
        <translation>Aperçu de la valeur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+7"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose value</source>
        <translation>Choisir une valeur</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Show variable list</source>
        <translation>Afficher la liste des variables</translation>
    </message>
</context>
<context>
    <name>dw::PreferencesDialog</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesDialog.cpp" line="+93"/>
        <source>*.txt (text files)|*.txt|*.* (all files)|*.*</source>
        <extracomment>Translate only the descriptions in parentheses; keep the patterns and the | separators unchanged.</extracomment>
        <translation>*.txt (fichiers texte)|*.txt|*.* (tous les fichiers)|*.*</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <extracomment>Tab of the month and weekday names the calendars print.</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Choose %1</source>
        <extracomment>Accessible name of the button that picks a colour; %1 is the colour&apos;s caption.</extracomment>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor Section Color</source>
        <translation>Couleur des sections de l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor Remark Color</source>
        <translation>Couleur des remarques de l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified Event Color</source>
        <translation>Couleur des événements modifiés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override individual event colors</source>
        <translation>Remplacer les couleurs propres aux événements</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Auto load last calendar file</source>
        <translation>Charger automatiquement le dernier fichier de calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto load last event file</source>
        <translation>Charger automatiquement le dernier fichier d&apos;événements</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print TrueType fonts graphically</source>
        <translation>Imprimer les polices TrueType en mode graphique</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time zone:</source>
        <translation>Fuseau horaire&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max script jumps:</source>
        <translation>Sauts de script max.&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Week starts on:</source>
        <translation>La semaine commence le&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Automatic</source>
        <extracomment>The interface language follows the system&apos;s languages.</extracomment>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Interface language:</source>
        <translation>Langue de l&apos;&amp;interface&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes effect the next time Datewright starts.</source>
        <translation>Prend effet au prochain démarrage de Datewright.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Month and weekday names</source>
        <translation>Noms des mois et des jours de la semaine</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Use</source>
        <extracomment>Which month and weekday names the calendars print.</extracomment>
        <translation>Utiliser</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Custom to File</source>
        <translation>Enregistrer les noms personnalisés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Custom from File</source>
        <translation>Charger des noms personnalisés</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default folders</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calendar files</source>
        <translation>Fichiers de calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event files</source>
        <translation>Fichiers d&apos;événements</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Browse %1</source>
        <extracomment>Accessible name of a folder&apos;s Browse button; %1 is the kind of files.</extracomment>
        <translation>Parcourir %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset %1</source>
        <extracomment>Accessible name of a folder&apos;s Reset button; %1 is the kind of files.</extracomment>
        <translation>Réinitialiser %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Save Custom Language Settings</source>
        <translation>Enregistrer les réglages de langue personnalisée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load Custom Language Settings</source>
        <translation>Charger les réglages de langue personnalisée</translation>
    </message>
</context>
<context>
    <name>dw::PreviewArea</name>
    <message>
        <location filename="../src/ui/mainwindow/PreviewArea.cpp" line="+13"/>
        <source>Page preview</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>** Canvas/Preview is off **</source>
        <translation>** Canevas/Aperçu désactivé **</translation>
    </message>
</context>
<context>
    <name>dw::PrintRangeDialog</name>
    <message>
        <location filename="../src/ui/output/PrintRangeDialog.cpp" line="+38"/>
        <source>Print Calendar</source>
        <translation>Imprimer le calendrier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>Print increment: one day per page.</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Step:</source>
        <translation>Pas&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collate</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Printer:</source>
        <translation>&amp;Imprimante&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages:</source>
        <translation>Pages&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies:</source>
        <translation>Copies&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup</source>
        <translation>Configurer</translation>
    </message>
</context>
<context>
    <name>dw::PrintStatusWindow</name>
    <message>
        <location filename="../src/ui/output/PrintStatusWindow.cpp" line="+17"/>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>dw::PrinterDefaultDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterDefaultDialog.cpp" line="+45"/>
        <source>Default Printer Settings</source>
        <translation>Réglages d&apos;imprimante par défaut</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Printer:</source>
        <translation>Imprimante&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper size:</source>
        <translation>Format du papier&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper source:</source>
        <translation>Source du papier&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orientation:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
</context>
<context>
    <name>dw::PrinterSettingsDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterSettingsDialog.cpp" line="+33"/>
        <source>Paper width:</source>
        <translation>Largeur du papier&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper height:</source>
        <translation>Hauteur du papier&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin:</source>
        <translation>Marge gauche&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right margin:</source>
        <translation>Marge droite&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top margin:</source>
        <translation>Marge supérieure&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom margin:</source>
        <translation>Marge inférieure&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing width:</source>
        <translation>Largeur du dessin&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing height:</source>
        <translation>Hauteur du dessin&#xa0;:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Printer Settings</source>
        <translation>Réglages de l&apos;imprimante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dots</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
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
        <translation>Résolution (ppp)&#xa0;:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Auto balance margins</source>
        <translation>Équilibrer les marges</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setup</source>
        <translation>Configurer</translation>
    </message>
</context>
<context>
    <name>dw::PrinterSetupDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterSetupDialog.cpp" line="+19"/>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Printer:</source>
        <translation>Imprimante&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper:</source>
        <translation>Papier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionDialog</name>
    <message>
        <location filename="../src/ui/events/SubscriptionDialog.cpp" line="+33"/>
        <source>Subscribe to online calendar</source>
        <translation>S&apos;abonner à un calendrier en ligne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>https://.../calendar.ics or .../dav/calendars/USER/NAME/</source>
        <extracomment>Two shapes of web address: translate &quot;or&quot; (and USER, NAME if you like).</extracomment>
        <translation>https://.../calendar.ics ou .../dav/calendars/UTILISATEUR/NOM/</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last year to nine years ahead</source>
        <translation>De l&apos;an dernier à dans neuf ans</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name.ev2 (in the Events folder)</source>
        <extracomment>Keep &quot;.ev2&quot;: event files end in it.</extracomment>
        <translation>Nom.ev2 (dans le dossier Events)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;URL:</source>
        <translation>&amp;URL&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;ser:</source>
        <translation>Utili&amp;sateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range:</source>
        <translation>Plage&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From:</source>
        <translation>&amp;Du&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;To:</source>
        <translation>&amp;Au&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Event file:</source>
        <translation>&amp;Fichier d&apos;événements&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>(unchanged)</source>
        <translation>(inchangé)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The URL cannot be used</source>
        <translation>L&apos;URL est inutilisable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter the name of the event file</source>
        <translation>Saisissez le nom du fichier d&apos;événements</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The range ends before it starts</source>
        <translation>La plage se termine avant de commencer</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionListModel</name>
    <message>
        <location filename="../src/ui/events/SubscriptionListModel.cpp" line="+52"/>
        <source>never</source>
        <extracomment>Last sync: the calendar has not been synchronised yet.</extracomment>
        <translation>jamais</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event file</source>
        <translation>Fichier d&apos;événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last sync</source>
        <translation>Dernière synchronisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionManager</name>
    <message>
        <location filename="../src/ui/events/SubscriptionManager.cpp" line="+23"/>
        <source>Online calendar</source>
        <translation>Calendrier en ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password of %1 for %2:</source>
        <extracomment>%1 is the user name, %2 the calendar&apos;s web address.</extracomment>
        <translation>Mot de passe de %1 pour %2&#xa0;:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The password is kept for this session only. %1</source>
        <translation>Le mot de passe n&apos;est conservé que pour cette session. %1</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>Online calendars synchronised; %n failed</source>
        <translation>
            <numerusform>Calendriers en ligne synchronisés&#xa0;; %n en échec</numerusform>
            <numerusform>Calendriers en ligne synchronisés&#xa0;; %n en échec</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online calendars synchronised</source>
        <translation>Calendriers en ligne synchronisés</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not synchronised: no password</source>
        <translation>Non synchronisé&#xa0;: aucun mot de passe</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Synchronising %1 ...</source>
        <translation>Synchronisation de %1 ...</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n events</source>
        <translation>
            <numerusform>%n événement</numerusform>
            <numerusform>%n événements</numerusform>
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
        <translation>&amp;Synchroniser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No subscription selected</source>
        <translation>Aucun abonnement sélectionné</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Remove the subscription? Its event file is kept.</source>
        <translation>Retirer l&apos;abonnement&#xa0;? Son fichier d&apos;événements est conservé.</translation>
    </message>
</context>
<context>
    <name>dw::ThumbnailGrid</name>
    <message>
        <location filename="../src/ui/browser/ThumbnailGrid.cpp" line="+92"/>
        <source>Thumbnails</source>
        <translation>Miniatures</translation>
    </message>
</context>
<context>
    <name>dw::UserVariableDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/VariableDialogs.cpp" line="-180"/>
        <source>Choose %1</source>
        <extracomment>%1 is the field&apos;s caption, such as &quot;Default value&quot;.</extracomment>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>User Variable</source>
        <translation>Variable utilisateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <location line="+76"/>
        <source>Default value</source>
        <translation>Valeur par défaut</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+10"/>
        <location line="+75"/>
        <source>Current value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Variable name</source>
        <translation>Nom de la variable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picklist values</source>
        <translation>Valeurs de la liste de choix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remark</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>dw::UserVariablesModel</name>
    <message>
        <location filename="../src/ui/editor/UserVariablesModel.cpp" line="+64"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Set %1</source>
        <extracomment>Name of the undo step that sets an option; %1 is the option&apos;s description.</extracomment>
        <translation>Définir %1</translation>
    </message>
</context>
<context>
    <name>dw::VariablePicker</name>
    <message>
        <location filename="../src/ui/parameters/VariableListModel.cpp" line="+14"/>
        <source>----- System Variables -----</source>
        <extracomment>A header line of the variable list; it must not begin with &quot;[&quot;.</extracomment>
        <translation>----- Variables système -----</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>----- User Variables -----</source>
        <translation>----- Variables utilisateur -----</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>----- Local Variables -----</source>
        <translation>----- Variables locales -----</translation>
    </message>
    <message>
        <location filename="../src/ui/parameters/VariablePicker.cpp" line="+17"/>
        <location line="+6"/>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>dw::VersionCheckDialog</name>
    <message>
        <location filename="../src/ui/help/VersionCheckDialog.cpp" line="+56"/>
        <source>Error retrieving version info</source>
        <translation>Erreur lors de la récupération des informations de version</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error accessing %1</source>
        <translation>Erreur lors de l&apos;accès à %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version check</source>
        <translation>Vérification de la version</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+43"/>
        <source>Retrieving...</source>
        <translation>Récupération...</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Your version:</source>
        <translation>Votre version&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest version:</source>
        <translation>Dernière version&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade page:</source>
        <translation>Page de mise à jour&#xa0;:</translation>
    </message>
</context>
</TS>
