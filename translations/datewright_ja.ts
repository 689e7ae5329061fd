<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>%1 バイト</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is a folder, not a file.</source>
        <translation>ファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>通常のファイルではなく、デバイス、パイプまたはソケットです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than the %1 limit (%2 bytes).</source>
        <translation>ファイルが上限の %1 (%2 バイト) を超えています。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 が存在しません。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 はファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is neither a file nor a device that can be written.</source>
        <translation>%1 は書き込み可能なファイルでもデバイスでもありません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is a pipe that no program reads.</source>
        <translation>%1 はどのプログラムも読み取っていないパイプです。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The file is larger than the %1 limit.</source>
        <translation>ファイルが上限の %1 を超えています。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a name below %2.</source>
        <translation>%1 は %2 の下にある名前ではありません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+42"/>
        <source>%1 is a symbolic link: nothing is written through it, so it is skipped.</source>
        <translation>%1 はシンボリックリンクです。リンク経由では書き込まないため、スキップします。</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>The file was not opened.</source>
        <translation>ファイルが開かれていません。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No file can be made in the folder %1: %2</source>
        <translation>フォルダー %1 にファイルを作成できません: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file was not prepared.</source>
        <translation>ファイルが準備されていません。</translation>
    </message>
    <message>
        <location filename="../src/core/FlatXml.cpp" line="+163"/>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <location filename="../src/core/Recovery.cpp" line="+31"/>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>%1 の保存されていない変更を %2 から復元しますか?</translation>
    </message>
    <message>
        <location filename="../src/core/SettingsStore.cpp" line="+258"/>
        <source>The settings file %1 is a symbolic link to %2, which does not exist: the defaults are used and settings cannot be saved.</source>
        <translation>設定ファイル %1 は存在しない %2 へのシンボリックリンクです。既定値を使用し、設定は保存できません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The settings file %1 cannot be read: %2 The defaults are used and settings are not saved.</source>
        <translation>設定ファイル %1 を読み込めません: %2 既定値を使用し、設定は保存しません。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The settings file %1 cannot be read; the defaults are used. It is kept as %2 when settings are saved.</source>
        <translation>設定ファイル %1 を読み込めないため、既定値を使用します。設定を保存するときに、このファイルは %2 として残します。</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Error loading %1</source>
        <translation>%1 の読み込みエラー</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a valid custom language file</source>
        <translation>%1 は有効なカスタム言語ファイルではありません</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error saving to %1</source>
        <translation>%1 への保存エラー</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <location filename="../src/ui/app/DesktopProgram.cpp" line="+43"/>
        <source>Datewright already running</source>
        <translation>Datewright はすでに実行中です</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/document/CalendarFile.cpp" line="+147"/>
        <source>Invalid file format for %1</source>
        <translation>%1 のファイル形式が無効です</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown file version found: %1</source>
        <translation>不明なファイルバージョンです: %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Error creating %1</source>
        <translation>%1 の作成エラー</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error opening %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <location filename="../src/document/CalendarSession.cpp" line="+34"/>
        <source>No thumbnail image exists for this calendar. Would you like to create one now?</source>
        <translation>このカレンダーにはサムネイル画像がありません。今すぐ作成しますか?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <location filename="../src/document/ComponentSchemas.cpp" line="+600"/>
        <source>Unknown component type: %1</source>
        <translation>不明なコンポーネントの種類: %1</translation>
    </message>
    <message>
        <location filename="../src/document/TreeCommands.cpp" line="+65"/>
        <source>Modify %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 の変更</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Add %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 の追加</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 setting already in Defaults section</source>
        <translation>%1 の設定はすでに Defaults セクションにあります</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Nothing selected</source>
        <translation>何も選択されていません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Section nodes cannot be moved</source>
        <translation>セクションノードは移動できません</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+24"/>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot copy section node</source>
        <translation>セクションノードはコピーできません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one %1 setting allowed</source>
        <translation>%1 の設定は 1 つしか置けません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot delete %1 section</source>
        <translation>%1 セクションは削除できません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete selected %1 item?</source>
        <translation>選択した %1 項目を削除しますか?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>%1 の削除</translation>
    </message>
    <message>
        <location filename="../src/document/TreeFocus.cpp" line="+24"/>
        <source>%1 section not found</source>
        <translation>%1 セクションが見つかりません</translation>
    </message>
    <message>
        <location filename="../src/document/Variables.cpp" line="+96"/>
        <source>Variable name is required</source>
        <translation>変数名は必須です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable must begin with a letter</source>
        <translation>変数名は英字で始める必要があります</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid variable name. Only letters, numbers, and underscores and period allowed.</source>
        <translation>変数名が無効です。使用できるのは英字、数字、アンダースコア、ピリオドだけです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid variable name. Only letters, numbers, underscores, and period allowed.</source>
        <translation>変数名が無効です。使用できるのは英字、数字、アンダースコア、ピリオドだけです。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Variable %1 is already assigned</source>
        <translation>変数 %1 はすでに割り当てられています</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Description is required</source>
        <translation>説明は必須です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picklist must contain at least 2 values</source>
        <translation>選択リストには 2 つ以上の値が必要です</translation>
    </message>
</context>
<context>
    <name>EventFileList</name>
    <message>
        <location filename="../src/ui/events/EventFileList.cpp" line="+23"/>
        <source>Event files: %1</source>
        <translation>イベントファイル: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File already in event list:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>ファイルはすでにイベントリストにあります:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No event files selected</source>
        <translation>イベントファイルが選択されていません</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <location filename="../src/events/AppointmentImport.cpp" line="+160"/>
        <source>File is missing one or more required field headers:<byte value="xd"/><byte value="xd"/>Subject, Start Date, Start Time, End Date, End Time, All day event</source>
        <extracomment>The names after the colon are the file&apos;s column headers: keep them unchanged.</extracomment>
        <translation>ファイルに必須のフィールド見出しがありません:<byte value="xd"/><byte value="xd"/>Subject, Start Date, Start Time, End Date, End Time, All day event</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+18"/>
        <location line="+355"/>
        <location line="+15"/>
        <source>File is invalid or empty</source>
        <translation>ファイルが無効か空です</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>It holds more than %1 appointments, the most one import takes.</source>
        <translation>1 回のインポートの上限である %1 件を超える予定が含まれています。</translation>
    </message>
    <message>
        <location line="+357"/>
        <source>%1 holds no appointments: a line of column headers and at least one row are needed.</source>
        <translation>%1 には予定が含まれていません。列見出しの行と、少なくとも 1 行のデータが必要です。</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+15"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file grew while it was read.</source>
        <translation>読み込み中にファイルが大きくなりました。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Rows whose dates could not be read: %1</source>
        <translation>日付を読み取れなかった行: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fields cut at %1 characters: %2</source>
        <translation>%1 文字で切り詰めたフィールド: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Events imported: %1</source>
        <translation>インポートしたイベント: %1</translation>
    </message>
    <message>
        <location filename="../src/events/EventCache.cpp" line="+29"/>
        <source>The list of event files names %1 files; only the first %2 are read (the list begins %3)</source>
        <translation>イベントファイルのリストには %1 個のファイルがあります。最初の %2 個だけを読み込みます (リストの先頭: %3)</translation>
    </message>
    <message>
        <location filename="../src/events/EventEditing.cpp" line="+77"/>
        <source>Event</source>
        <extracomment>A column header of the events list: the event&apos;s caption.</extracomment>
        <translation>イベント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timed</source>
        <extracomment>A column header of the events list: whether the event has start and stop times.</extracomment>
        <translation>時刻指定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recur</source>
        <extracomment>A column header of the events list: whether the event recurs.</extracomment>
        <translation>繰り返し</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every</source>
        <extracomment>A column header of the events list: the number of intervals between recurrences.</extracomment>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interval</source>
        <extracomment>A column header of the events list: the unit of recurrence (year, month, week...).</extracomment>
        <translation>単位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <extracomment>A column header of the events list: the month the event recurs in.</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>A column header of the events list: the day rule of the event.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset</source>
        <extracomment>A column header of the events list: the shift in days.</extracomment>
        <translation>オフセット</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A column header of the events list: the event&apos;s picture file.</extracomment>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>You must select at least one day when using the week interval</source>
        <translation>単位が週のときは、曜日を 1 つ以上選択してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must specify an event caption when no image is specified</source>
        <translation>画像を指定しない場合は、イベント名を指定してください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Date is invalid</source>
        <translation>開始日が無効です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Date is invalid</source>
        <translation>終了日が無効です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start date is later than stop date</source>
        <translation>開始日が終了日より後です</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start Time is invalid</source>
        <translation>開始時刻が無効です</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop Time is invalid</source>
        <translation>終了時刻が無効です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start time is later than stop time</source>
        <translation>開始時刻が終了時刻より後です</translation>
    </message>
    <message>
        <location filename="../src/events/EventFile.cpp" line="+175"/>
        <location filename="../src/events/ICalendar.cpp" line="+1415"/>
        <source>Error creating %1</source>
        <translation>%1 の作成エラー</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Error loading event file: %1</source>
        <translation>イベントファイルの読み込みエラー: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/events/ICalendar.cpp" line="-1013"/>
        <source>Error loading %1</source>
        <translation>%1 の読み込みエラー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown version found in event file: %1</source>
        <translation>イベントファイルのバージョンが不明です: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File format not recognized</source>
        <translation>ファイル形式を認識できません</translation>
    </message>
    <message>
        <location filename="../src/events/ICalendar.cpp" line="+56"/>
        <source>The event &quot;%1&quot;</source>
        <extracomment>How messages name an event; %1 is its caption. Messages go on with a verb.</extracomment>
        <translation>イベント「%1」</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The event with UID %1</source>
        <translation>UID %1 のイベント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An event (VEVENT) without caption or UID</source>
        <translation>名前も UID もないイベント (VEVENT)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 starts in the year %2, outside the years 0001-9999.</source>
        <extracomment>%1 names an event (&quot;The event ...&quot;).</extracomment>
        <translation>%1 は 0001-9999 年の範囲外の %2 年に始まります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has no valid start (DTSTART).</source>
        <translation>%1 には有効な開始 (DTSTART) がありません。</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The file makes more than %1 events.</source>
        <translation>ファイルから %1 個を超えるイベントが生成されます。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the rules of the file have more than %2 occurrences to go through up to it; choose a shorter range.</source>
        <translation>%1: ファイルの規則では、そこまでにたどる発生回数が %2 回を超えます。もっと短い範囲を選んでください。</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+10"/>
        <source>its UNTIL is no valid date</source>
        <extracomment>Why a rule cannot be evaluated; UNTIL names a part of the rule: keep it.</extracomment>
        <translation>UNTIL が有効な日付ではありません</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>%1 has a date (RDATE) outside the years 0001-9999.</source>
        <translation>%1 には 0001-9999 年の範囲外の日付 (RDATE) があります。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1: its rule %2 cannot be evaluated (%3); only its other dates are imported.</source>
        <translation>%1: 規則 %2 を評価できません (%3)。ほかの日付だけをインポートします。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 makes more than %2 events.</source>
        <translation>%1 から %2 個を超えるイベントが生成されます。</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>unreadable iCalendar data</source>
        <translation>読み取れない iCalendar データ</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Components nest too deep (line %1).</source>
        <translation>コンポーネントの入れ子が深すぎます (%1 行目)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1 (%2) closes no open component: the file is damaged.</source>
        <translation>%1 行目 (%2) に対応する開始がありません。ファイルが破損しています。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>BEGIN:%1 of line %2 is never closed: the file is cut short.</source>
        <translation>%2 行目の BEGIN:%1 が閉じられていません。ファイルが途中で切れています。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>ファイルの内容は iCalendar のテキストではなくバイナリデータです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not begin with BEGIN:VCALENDAR: it is not an iCalendar file.</source>
        <translation>ファイルが BEGIN:VCALENDAR で始まっていません。iCalendar ファイルではありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file does not end with END:VCALENDAR: it is cut short.</source>
        <translation>ファイルが END:VCALENDAR で終わっていません。途中で切れています。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+161"/>
        <source>The file holds more than %1 events (VEVENT).</source>
        <translation>ファイルに %1 個を超えるイベント (VEVENT) があります。</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>The time zone &quot;%1&quot; (VTIMEZONE)</source>
        <translation>タイムゾーン「%1」(VTIMEZONE)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 changes its offset by the rule %2: a time zone&apos;s rules repeat yearly.</source>
        <translation>%1 は規則 %2 でオフセットを変更していますが、タイムゾーンの規則は毎年の繰り返しでなければなりません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 changes its offset by the rule %2: a time zone&apos;s rules name months and days only.</source>
        <translation>%1 は規則 %2 でオフセットを変更していますが、タイムゾーンの規則に指定できるのは月と日だけです。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no valid start</source>
        <translation>有効な開始がありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no valid UNTIL</source>
        <translation>有効な UNTIL がありません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has a rule %2 that cannot be evaluated (%3).</source>
        <translation>%1 には評価できない規則 %2 があります (%3)。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 changes its offset more than %2 times by the rule %3.</source>
        <translation>%1 は規則 %3 でオフセットを %2 回を超えて変更します。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The file is larger than %1 MB.</source>
        <translation>ファイルが %1 MB を超えています。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>libical cannot read it as iCalendar.</source>
        <translation>libical で iCalendar として読み取れません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It holds no calendar (VCALENDAR).</source>
        <translation>カレンダー (VCALENDAR) が含まれていません。</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Events imported: %1
%2 events kept their repeat rule or date; %3 were written as single dates</source>
        <translation>インポートしたイベント: %1
%2 個のイベントは繰り返し規則または日付を保持し、%3 個は個別の日付として書き込みました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Left out %1 occurrences outside the years 1600-3999.</source>
        <translation>1600-3999 年の範囲外の発生 %1 回を除外しました。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more rules cannot be evaluated.</source>
        <translation>ほかに %1 個の規則を評価できません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Events exported: %1; VEVENTs written: %2</source>
        <translation>エクスポートしたイベント: %1、書き込んだ VEVENT: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Easter, season and moon events (%1) were written as single dates for the years %2.</source>
        <translation>復活祭、季節、月相のイベント (%1) は %2 年の個別の日付として書き込みました。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 other repeating events were written as single dates for the years %2.</source>
        <translation>ほかの %1 個の繰り返しイベントは %2 年の個別の日付として書き込みました。</translation>
    </message>
    <message>
        <location filename="../src/events/Recurrence.cpp" line="+394"/>
        <source>INTERVAL is less than 1</source>
        <extracomment>The words in capitals name parts of an iCalendar recurrence rule: keep them unchanged.</extracomment>
        <translation>INTERVAL が 1 未満です</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COUNT is less than 0</source>
        <translation>COUNT が 0 未満です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WKST names no weekday</source>
        <translation>WKST が曜日を示していません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYSECOND is out of range</source>
        <translation>BYSECOND が範囲外です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMINUTE is out of range</source>
        <translation>BYMINUTE が範囲外です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYHOUR is out of range</source>
        <translation>BYHOUR が範囲外です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMONTHDAY is out of range</source>
        <translation>BYMONTHDAY が範囲外です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYYEARDAY is out of range</source>
        <translation>BYYEARDAY が範囲外です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYWEEKNO is out of range</source>
        <translation>BYWEEKNO が範囲外です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMONTH is out of range</source>
        <translation>BYMONTH が範囲外です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYSETPOS is out of range</source>
        <translation>BYSETPOS が範囲外です</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BYDAY is out of range</source>
        <translation>BYDAY が範囲外です</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BYWEEKNO belongs to yearly rules only</source>
        <translation>BYWEEKNO は毎年の規則でのみ使用できます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYYEARDAY does not go with a daily, weekly or monthly rule</source>
        <translation>BYYEARDAY は毎日、毎週、毎月の規則には使用できません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BYMONTHDAY does not go with a weekly rule</source>
        <translation>BYMONTHDAY は毎週の規則には使用できません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numbered BYDAY belongs to monthly and yearly rules only</source>
        <translation>番号付きの BYDAY は毎月と毎年の規則でのみ使用できます</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a numbered BYDAY does not go with BYWEEKNO</source>
        <translation>番号付きの BYDAY は BYWEEKNO と併用できません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an hourly or finer rule needs a start with a time of day</source>
        <translation>毎時またはそれより細かい規則には、時刻付きの開始が必要です</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it names no frequency (FREQ)</source>
        <translation>頻度 (FREQ) が指定されていません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it counts in another calendar (RSCALE)</source>
        <translation>別の暦 (RSCALE) で数えています</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it names a leap month (BYMONTH)</source>
        <translation>閏月 (BYMONTH) を指定しています</translation>
    </message>
</context>
<context>
    <name>FileFlow</name>
    <message>
        <location filename="../src/ui/common/FileFlow.cpp" line="+44"/>
        <source>The contents of %1 have changed.<byte value="xd"/><byte value="xd"/>Save changes?</source>
        <translation>%1 の内容が変更されました。<byte value="xd"/><byte value="xd"/>変更を保存しますか?</translation>
    </message>
    <message>
        <location filename="../src/ui/common/FileFlow.h" line="+41"/>
        <source>Untitled</source>
        <translation>無題</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../src/ui/common/ItemDialogParts.cpp" line="+3"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>ItemEditorWindows</name>
    <message>
        <location filename="../src/ui/mainwindow/ItemEditorWindows.cpp" line="+75"/>
        <source>%1 Parameters</source>
        <extracomment>Caption of the parameter editor; %1 is the component&apos;s type as files name it (MonthCal, Text, ...).</extracomment>
        <translation>%1 パラメーター</translation>
    </message>
</context>
<context>
    <name>ListWords</name>
    <message>
        <location filename="../src/ui/common/ItemDialogParts.cpp" line="-164"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easter</source>
        <translation>イースター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar Equinox</source>
        <translation>春分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun Solstice</source>
        <translation>夏至</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep Equinox</source>
        <translation>秋分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec Solstice</source>
        <translation>冬至</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Moon</source>
        <translation>新月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Qtr Moon</source>
        <translation>上弦の月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Moon</source>
        <translation>満月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Qtr Moon</source>
        <translation>下弦の月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>12月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last Day</source>
        <translation>最終日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Sunday</source>
        <translation>第1日曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Monday</source>
        <translation>第1月曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Tuesday</source>
        <translation>第1火曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Wednesday</source>
        <translation>第1水曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Thursday</source>
        <translation>第1木曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Friday</source>
        <translation>第1金曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Saturday</source>
        <translation>第1土曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Sunday</source>
        <translation>第2日曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Monday</source>
        <translation>第2月曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Tuesday</source>
        <translation>第2火曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Wednesday</source>
        <translation>第2水曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Thursday</source>
        <translation>第2木曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Friday</source>
        <translation>第2金曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Saturday</source>
        <translation>第2土曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Sunday</source>
        <translation>第3日曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Monday</source>
        <translation>第3月曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Tuesday</source>
        <translation>第3火曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Wednesday</source>
        <translation>第3水曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Thursday</source>
        <translation>第3木曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Friday</source>
        <translation>第3金曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Saturday</source>
        <translation>第3土曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Sunday</source>
        <translation>第4日曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Monday</source>
        <translation>第4月曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Tuesday</source>
        <translation>第4火曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Wednesday</source>
        <translation>第4水曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Thursday</source>
        <translation>第4木曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Friday</source>
        <translation>第4金曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Saturday</source>
        <translation>第4土曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Sunday</source>
        <translation>最終日曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Monday</source>
        <translation>最終月曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Tuesday</source>
        <translation>最終火曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Wednesday</source>
        <translation>最終水曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Thursday</source>
        <translation>最終木曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Friday</source>
        <translation>最終金曜日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Saturday</source>
        <translation>最終土曜日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No change</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC clock</source>
        <translation>システム日付</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daily</source>
        <translation>日別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly</source>
        <translation>週間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monthly</source>
        <translation>月間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yearly</source>
        <translation>年間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misc</source>
        <translation>その他</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>equal to</source>
        <translation>等しい</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not equal to</source>
        <translation>等しくない</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>greater than</source>
        <translation>より大きい</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>greater than or equal to</source>
        <translation>以上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than</source>
        <translation>より小さい</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than or equal to</source>
        <translation>以下</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picklist</source>
        <translation>選択リスト</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <location filename="../src/output/CalendarFolder.cpp" line="+101"/>
        <source>Category: %1</source>
        <extracomment>A group of calendars in the browser; %1 is the category or author they share.</extracomment>
        <translation>カテゴリ: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author: %1</source>
        <translation>作成者: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>[none]</source>
        <extracomment>Calendars without a category or author.</extracomment>
        <translation>[なし]</translation>
    </message>
    <message>
        <location filename="../src/output/ExportRun.cpp" line="+50"/>
        <source>%1 jobs would hold %2 pages of %3 x %4 pixels at once, more than the %5 MB of memory a run may take: %6 jobs are used</source>
        <translation>%1 個のジョブでは %3 x %4 ピクセルのページを同時に %2 枚保持することになり、1 回の実行で使用できるメモリ %5 MB を超えます。%6 個のジョブを使用します</translation>
    </message>
    <message>
        <location filename="../src/output/ImageExport.cpp" line="+45"/>
        <source>true</source>
        <extracomment>A colour depth of exported images: full colour.</extracomment>
        <translation>フルカラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b&amp;&amp;w</source>
        <extracomment>A colour depth of exported images: black and white. &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;.</extracomment>
        <translation>白黒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>grayscale</source>
        <extracomment>A colour depth of exported images: shades of grey.</extracomment>
        <translation>グレースケール</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 images (*.%2)</source>
        <extracomment>A file dialog filter: %1 is the format&apos;s name, %2 its extension. Keep the pattern in parentheses unchanged.</extracomment>
        <translation>%1 画像 (*.%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The page cannot be resampled to %1 x %2 pixels.</source>
        <translation>ページを %1 x %2 ピクセルにリサンプリングできません。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>There is not enough memory for the %1 x %2 page.</source>
        <translation>%1 x %2 のページに必要なメモリが足りません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error saving image to %1</source>
        <translation>%1 への画像の保存エラー</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 x %2 image saved to %3</source>
        <translation>%1 x %2 の画像を %3 に保存しました</translation>
    </message>
    <message>
        <location filename="../src/output/ImageWriters.cpp" line="+52"/>
        <source>The %1 x %2 image cannot be written as %3.</source>
        <translation>%1 x %2 の画像を %3 として書き込めません。</translation>
    </message>
    <message>
        <location filename="../src/output/PageGeometry.cpp" line="+28"/>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 ピクセル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An image of %1 has no pixels: width and height must be at least 1.</source>
        <translation>%1 の画像にはピクセルがありません。幅と高さは 1 以上にしてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An image of %1 exceeds the limit of %2 pixels a side.</source>
        <translation>%1 の画像は、1 辺 %2 ピクセルの上限を超えています。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An image of %1 exceeds the limit of %2 pixels in all.</source>
        <translation>%1 の画像は、合計 %2 ピクセルの上限を超えています。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Negative values not allowed</source>
        <translation>負の値は使用できません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drawing width and height must be from 10 to 32000 pixels</source>
        <translation>描画幅と描画高さは 10 から 32000 ピクセルの範囲にしてください</translation>
    </message>
    <message>
        <location filename="../src/output/PreviewLayout.cpp" line="+13"/>
        <source>Fit</source>
        <extracomment>The zoom that fits the whole page into the preview.</extracomment>
        <translation>全体表示</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+4"/>
        <source>[margin]</source>
        <extracomment>The mouse is over the page&apos;s margin, outside the drawing area.</extracomment>
        <translation>[余白]</translation>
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
        <translation>画像ファイル (%1 x %2)</translation>
    </message>
    <message>
        <location filename="../src/output/Printer.cpp" line="+66"/>
        <source>Minimum left margin for current paper is %1</source>
        <translation>現在の用紙の左余白の最小値は %1 です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum right margin for current paper is %1</source>
        <translation>現在の用紙の右余白の最小値は %1 です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum top margin for current paper is %1</source>
        <translation>現在の用紙の上余白の最小値は %1 です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum bottom margin for current paper is %1</source>
        <translation>現在の用紙の下余白の最小値は %1 です</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Drawing width and height must be greater than 0 pixels</source>
        <translation>描画幅と描画高さは 0 ピクセルより大きくしてください</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <location filename="../src/output/PrintRun.cpp" line="+45"/>
        <source>[Page %1 of %2, copy %3 of %4]</source>
        <extracomment>The status text while printing; %1 and %2 count pages, %3 and %4 copies.</extracomment>
        <translation>[ページ %1/%2、部数 %3/%4]</translation>
    </message>
    <message>
        <location filename="../src/output/Resample.cpp" line="+79"/>
        <source>Source bitmap too small</source>
        <translation>元のビットマップが小さすぎます</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <location line="+4"/>
        <source>Destination bitmap size not allowed</source>
        <translation>このサイズの出力先ビットマップは使用できません</translation>
    </message>
    <message>
        <location filename="../src/output/Thumbnail.cpp" line="+32"/>
        <source>Current calendar is untitled. Select File/Save before creating thumbnail.</source>
        <translation>現在のカレンダーは無題です。サムネイルを作成する前に「ファイル」/「保存」を選んでください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It is the calendar file %1 itself.</source>
        <translation>カレンダーファイル %1 そのものです。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page could not be drawn.</source>
        <translation>ページを描画できませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The thumbnail could not be written.</source>
        <translation>サムネイルを書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error creating thumbnail: %1</source>
        <translation>サムネイルの作成エラー: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thumbnail image saved to %1</source>
        <translation>サムネイル画像を %1 に保存しました</translation>
    </message>
    <message>
        <location filename="../src/output/ThumbnailCache.cpp" line="+92"/>
        <source>There is no file or picture to keep.</source>
        <translation>保存するファイルまたは画像がありません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
</context>
<context>
    <name>ParamEditing</name>
    <message>
        <location filename="../src/ui/common/ParamEditing.cpp" line="+53"/>
        <source>Unknown type: %1</source>
        <translation>不明な種類: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select Image File</source>
        <translation>画像ファイルの選択</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Images (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Bitmap Images (*.bmp)|*.bmp|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Images (*.png)|*.png</source>
        <extracomment>Keep the pattern in parentheses unchanged. Keep the patterns after each | unchanged too.</extracomment>
        <translation>すべての画像 (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|ビットマップ画像 (*.bmp)|*.bmp|GIF 画像 (*.gif)|*.gif|JPEG 画像 (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG 画像 (*.png)|*.png</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1: &quot;%2&quot; is no colour. Write it as red.green.blue (0 to 255 each), as #rrggbb or as a colour name.</source>
        <translation>%1: 「%2」は色ではありません。赤.緑.青 (それぞれ 0 から 255)、#rrggbb、または色の名前で指定してください。</translation>
    </message>
</context>
<context>
    <name>PreferencesEdit</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesEdit.cpp" line="+98"/>
        <source>Custom entry for %1 is blank</source>
        <translation>%1 のカスタム項目が空です</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Select Calendar Files Folder</source>
        <translation>カレンダーファイルのフォルダーの選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Event Files Folder</source>
        <translation>イベントファイルのフォルダーの選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Image Files Folder</source>
        <translation>画像ファイルのフォルダーの選択</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <location filename="../src/print/QtPrinter.cpp" line="+219"/>
        <source>Qt could not write the PDF file.</source>
        <translation>Qt が PDF ファイルを書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <location filename="../src/render/ImageCache.cpp" line="+123"/>
        <location line="+14"/>
        <source>not enough memory for the picture %1 (%2 x %3)</source>
        <translation>画像 %1 (%2 x %3) に必要なメモリが足りません</translation>
    </message>
    <message>
        <location filename="../src/render/Renderers.cpp" line="+227"/>
        <source>Error loading bitmap: %1</source>
        <translation>ビットマップの読み込みエラー: %1</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <location filename="../src/script/ItemDialogRules.cpp" line="+150"/>
        <source>No target label specified</source>
        <translation>ジャンプ先ラベルが指定されていません</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Unknown type: %1</source>
        <translation>不明な種類: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No Result variable specified</source>
        <translation>Result 変数が指定されていません</translation>
    </message>
    <message>
        <location filename="../src/script/Jump.cpp" line="+49"/>
        <source>Jump target %1 not found</source>
        <translation>ジャンプ先 %1 が見つかりません</translation>
    </message>
    <message>
        <location filename="../src/script/ParamAccess.cpp" line="+191"/>
        <source>The variables would hold more than %1 MB of text together</source>
        <translation>変数のテキストの合計が %1 MB を超えます</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error in Script item %1</source>
        <extracomment>The first line of a script error; %1 is the item&apos;s position in the Script section.</extracomment>
        <translation>Script 項目 %1 のエラー</translation>
    </message>
    <message>
        <location filename="../src/script/ScriptRunner.cpp" line="+67"/>
        <source>Maximum jump count exceeded: %1</source>
        <translation>ジャンプ回数の上限を超えました: %1</translation>
    </message>
</context>
<context>
    <name>Sync</name>
    <message>
        <location filename="../src/sync/CalendarFetch.cpp" line="+84"/>
        <source>The server&apos;s answer is not an iCalendar file.</source>
        <translation>サーバーの応答が iCalendar ファイルではありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s answer is not an iCalendar file (it is %1).</source>
        <translation>サーバーの応答が iCalendar ファイルではありません (%1 です)。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server refused the user name or password (HTTP 401).</source>
        <translation>サーバーがユーザー名またはパスワードを拒否しました (HTTP 401)。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server asks for a user name and password (HTTP 401).</source>
        <translation>サーバーがユーザー名とパスワードを要求しています (HTTP 401)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server refuses access to this calendar (HTTP 403).</source>
        <translation>サーバーがこのカレンダーへのアクセスを拒否しました (HTTP 403)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server has no calendar at this address (HTTP 404).</source>
        <translation>このアドレスのカレンダーはサーバーにありません (HTTP 404)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server answered HTTP %1.</source>
        <translation>サーバーの応答は HTTP %1 でした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server answered HTTP %1 %2.</source>
        <translation>サーバーの応答は HTTP %1 %2 でした。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The server cannot be reached: it refused the connection.</source>
        <translation>サーバーに接続できません。接続が拒否されました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server cannot be reached: its name is not known.</source>
        <translation>サーバーに接続できません。サーバー名が見つかりません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer within %1 seconds.</source>
        <translation>サーバーが %1 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server closed the connection.</source>
        <translation>サーバーが接続を閉じました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no network connection.</source>
        <translation>ネットワークに接続されていません。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>It is not the address of an online calendar (https://, http:// or webcal://).</source>
        <translation>オンラインカレンダーのアドレス (https://、http:// または webcal://) ではありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address holds a password; give the password on its own instead.</source>
        <translation>アドレスにパスワードが含まれています。パスワードは別に入力してください。</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The user name and password are sent only over https, and this address is http.</source>
        <translation>ユーザー名とパスワードは https でのみ送信しますが、このアドレスは http です。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The certificate file %1 cannot be read. %2</source>
        <translation>証明書ファイル %1 を読み込めません。%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The certificate file %1 holds no PEM certificate.</source>
        <translation>証明書ファイル %1 に PEM 証明書が含まれていません。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>サーバーの応答が %1 MB を超えています。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The server&apos;s certificate is not trusted: %1.</source>
        <translation>サーバーの証明書は信頼されていません: %1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The server redirected more than %1 times.</source>
        <translation>サーバーのリダイレクトが %1 回を超えました。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server redirected to an address that is not http(s).</source>
        <translation>サーバーが http(s) 以外のアドレスにリダイレクトしました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server redirected from https to plain http.</source>
        <translation>サーバーが https から暗号化されていない http にリダイレクトしました。</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The server&apos;s answer is not a CalDAV list of events.</source>
        <translation>サーバーの応答が CalDAV のイベントリストではありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server sent an event that is not iCalendar.</source>
        <translation>サーバーが iCalendar ではないイベントを送信しました。</translation>
    </message>
    <message>
        <location filename="../src/sync/Keyring.cpp" line="+18"/>
        <source>The system keyring cannot be used: %1</source>
        <translation>システムのキーリングを使用できません: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/SubscriptionSync.cpp" line="+22"/>
        <source>Error synchronising %1</source>
        <translation>%1 の同期エラー</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The event file %1 cannot be written. %2</source>
        <translation>イベントファイル %1 を書き込めません。%2</translation>
    </message>
</context>
<context>
    <name>dw::AboutDialog</name>
    <message>
        <location filename="../src/ui/help/AboutDialog.cpp" line="+17"/>
        <source>About Datewright</source>
        <translation>Datewright について</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>dw::CalendarBrowser</name>
    <message>
        <location filename="../src/ui/browser/CalendarBrowser.cpp" line="+57"/>
        <source>Open Calendar</source>
        <translation>カレンダーを開く</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rename Calendar</source>
        <translation>カレンダーの名前を変更</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New file name</source>
        <translation>新しいファイル名</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Locate Default Folder</source>
        <translation>既定のフォルダーへ移動</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Sort by:</source>
        <extracomment>The leading space keeps the caption off the edge.</extracomment>
        <translation> 並べ替え:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calendar files (*.dw2)</source>
        <extracomment>Keep the pattern in parentheses unchanged.</extracomment>
        <translation>カレンダーファイル (*.dw2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calendar files</source>
        <translation>カレンダーファイル</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Open</source>
        <extracomment>Menu command: open the chosen calendar.</extracomment>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>No calendars found in current folder. Would you like to locate the default calendar folder?</source>
        <translation>現在のフォルダーにカレンダーが見つかりません。既定のカレンダーフォルダーへ移動しますか?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Filename must contain &quot;.dw2&quot; file extension</source>
        <translation>ファイル名には拡張子 &quot;.dw2&quot; が必要です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error renaming %1 to %2</source>
        <translation>%1 の名前を %2 に変更できません</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete %1?</source>
        <extracomment>%1 is the calendar&apos;s file name.</extracomment>
        <translation>%1 を削除しますか?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error deleting %1</source>
        <translation>%1 を削除できません</translation>
    </message>
</context>
<context>
    <name>dw::CalendarListModel</name>
    <message>
        <location filename="../src/ui/browser/CalendarListModel.cpp" line="+56"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
</context>
<context>
    <name>dw::CalendarTreeModel</name>
    <message>
        <location filename="../src/ui/editor/CalendarTreeModel.cpp" line="+117"/>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remark</source>
        <translation>備考</translation>
    </message>
</context>
<context>
    <name>dw::DateBar</name>
    <message>
        <location filename="../src/ui/mainwindow/DateBar.cpp" line="+43"/>
        <source>Next day</source>
        <translation>翌日</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous day</source>
        <translation>前日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next month</source>
        <translation>翌月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous month</source>
        <translation>前月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next year</source>
        <translation>翌年</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous year</source>
        <translation>前年</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Day</source>
        <extracomment>Accessible name of the date bar&apos;s day of the month field.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>年</translation>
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
        <translation>年</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>The day of the month the date preset sets.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>備考</translation>
    </message>
</context>
<context>
    <name>dw::EditorPage</name>
    <message>
        <location filename="../src/ui/editor/EditorPage.cpp" line="+30"/>
        <source>Calendar tree</source>
        <translation>カレンダーツリー</translation>
    </message>
</context>
<context>
    <name>dw::EventDialog</name>
    <message>
        <location filename="../src/ui/events/EventDialog.cpp" line="+82"/>
        <source>Add Event</source>
        <translation>イベントの追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Event</source>
        <translation>イベントのコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Event</source>
        <translation>イベントの編集</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Every</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>単位</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Display day list</source>
        <translation>日の一覧を表示</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Weekdays</source>
        <translation>曜日</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show available colors</source>
        <translation>使用できる色を表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set to today&apos;s date</source>
        <translation>今日の日付に設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set to start date</source>
        <translation>開始日に設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for image</source>
        <translation>画像を参照</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event caption</source>
        <translation>イベント名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color (leave blank for default)</source>
        <translation>色 (空欄で既定の色)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timed event?</source>
        <translation>時刻指定イベント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date (yyyy-mm-dd)</source>
        <translation>開始日 (yyyy-mm-dd)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date (yyyy-mm-dd)</source>
        <translation>終了日 (yyyy-mm-dd)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recurring event?</source>
        <translation>繰り返しイベント</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <source>Day</source>
        <extracomment>The day of the month (or the weekday) an event falls on.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+304"/>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <location line="-303"/>
        <source>Start date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Image file</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>Next dates: none while the event is incomplete</source>
        <translation>次回の日付: イベントの入力が完了するまでありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next dates: none from %1 on</source>
        <translation>次回の日付: %1 以降はありません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next dates: %1</source>
        <extracomment>%1 is a list of dates such as &quot;Mon 2025-03-03, Mon 2025-03-10&quot;.</extracomment>
        <translation>次回の日付: %1</translation>
    </message>
</context>
<context>
    <name>dw::EventFileSelectionDialog</name>
    <message>
        <location filename="../src/ui/events/EventFileSelectionDialog.cpp" line="+57"/>
        <source>Select Event Files</source>
        <translation>イベントファイルの選択</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look &amp;in:</source>
        <translation>場所(&amp;I):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up one level</source>
        <translation>1 つ上のフォルダーへ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locate default folder</source>
        <translation>既定のフォルダーへ移動</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add to list</source>
        <translation>リストに追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of &amp;type:</source>
        <translation>ファイルの種類(&amp;T):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Files (*.ev2)</source>
        <extracomment>Keep the pattern in parentheses unchanged.</extracomment>
        <translation>イベントファイル (*.ev2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Event list</source>
        <translation>イベントリスト</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>dw::EventsEditor</name>
    <message>
        <location filename="../src/ui/events/EventsEditor.cpp" line="+53"/>
        <source>Event files (*.ev2)|*.ev2|All files (*.*)|*.*</source>
        <extracomment>Keep the pattern in parentheses unchanged. Keep the patterns after each | unchanged too.</extracomment>
        <translation>イベントファイル (*.ev2)|*.ev2|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Save Event File</source>
        <translation>イベントファイルの保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events files (*.ev2)|*.ev2|All files (*.*)|*.*</source>
        <translation>イベントファイル (*.ev2)|*.ev2|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Insert</source>
        <translation>挿入(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Event file...</source>
        <translation>イベントファイル(&amp;E)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlook CSV file...</source>
        <translation>Outlook CSV ファイル...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;iCalendar file...</source>
        <translation>iCalendar ファイル(&amp;I)...</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;as...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ex&amp;port</source>
        <translation>エクスポート(&amp;P)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Su&amp;bscribe to online calendar...</source>
        <translation>オンラインカレンダーを購読(&amp;B)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscrip&amp;tions...</source>
        <translation>購読一覧(&amp;T)...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;dit</source>
        <translation>編集(&amp;D)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step undone, such as &quot;Add event&quot;.</extracomment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Undo %1</source>
        <translation>元に戻す(&amp;U) %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step redone, such as &quot;Add event&quot;.</extracomment>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Redo %1</source>
        <translation>やり直し(&amp;R) %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Event</source>
        <translation>イベント(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy...</source>
        <translation>コピー(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>編集(&amp;E)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete...</source>
        <translation>削除(&amp;D)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sort column</source>
        <translation>列で並べ替え(&amp;S)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Event help</source>
        <translation>イベントのヘルプ(&amp;E)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open</source>
        <extracomment>Tool-bar caption: open a file.</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an event file</source>
        <translation>イベントファイルを開く</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import an Outlook CSV file or an iCalendar file</source>
        <translation>Outlook CSV ファイルまたは iCalendar ファイルをインポート</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save event file</source>
        <translation>イベントファイルを保存</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a new event</source>
        <translation>新しいイベントを追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit selected event</source>
        <translation>選択したイベントを編集</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>   Delete   </source>
        <extracomment>The spaces widen the button; keep them around the word.</extracomment>
        <translation>   削除   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected event</source>
        <translation>選択したイベントを削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display help file</source>
        <translation>ヘルプファイルを表示</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Event Color</source>
        <translation>イベントの色</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Open event file</source>
        <translation>イベントファイルを開く</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Insert event file into current list</source>
        <translation>現在のリストにイベントファイルを挿入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert event file</source>
        <translation>イベントファイルの挿入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events added to list: %1</source>
        <translation>リストに追加したイベント: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+19"/>
        <source>Import Outlook CSV file</source>
        <translation>Outlook CSV ファイルのインポート</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Comma Separated Values files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation>CSV (カンマ区切り) ファイル (*.csv)|*.csv|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Importing appointments...</source>
        <translation>予定をインポートしています...</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+18"/>
        <source>Import iCalendar file</source>
        <translation>iCalendar ファイルのインポート</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+28"/>
        <source>iCalendar files (*.ics)|*.ics|All files (*.*)|*.*</source>
        <translation>iCalendar ファイル (*.ics)|*.ics|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Importing events...</source>
        <translation>イベントをインポートしています...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export iCalendar file</source>
        <translation>iCalendar ファイルのエクスポート</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exporting events...</source>
        <translation>イベントをエクスポートしています...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Another subscription keeps the event file %1</source>
        <translation>イベントファイル %1 はほかの購読で使用されています</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No event selected</source>
        <translation>イベントが選択されていません</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add event</source>
        <translation>イベントの追加</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy event</source>
        <translation>イベントのコピー</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edit event</source>
        <translation>イベントの編集</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1<byte value="xd"/><byte value="xd"/>Delete selected event?</source>
        <extracomment>%1 is the event&apos;s caption.</extracomment>
        <translation>%1<byte value="xd"/><byte value="xd"/>選択したイベントを削除しますか?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete event</source>
        <translation>イベントの削除</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No column selected</source>
        <translation>列が選択されていません</translation>
    </message>
    <message>
        <location filename="../src/ui/events/EventsEditor.h" line="+53"/>
        <source>Events Editor</source>
        <translation>イベントエディター</translation>
    </message>
</context>
<context>
    <name>dw::ExportDialog</name>
    <message>
        <location filename="../src/ui/output/ExportDialog.cpp" line="+35"/>
        <source>Export to image file</source>
        <translation>画像ファイルにエクスポート</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File format</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Color depth</source>
        <translation>色深度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Jpg quality</source>
        <translation>JPG 品質</translation>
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
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full</source>
        <translation>フルサイズ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Thumbnail size (resampled from full size)</source>
        <translation>サムネイルのサイズ (フルサイズからリサンプリング)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep aspect ratio</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set full size</source>
        <translation>フルサイズに設定</translation>
    </message>
</context>
<context>
    <name>dw::ExportImageSettingsDialog</name>
    <message>
        <location filename="../src/ui/output/ExportImageSettingsDialog.cpp" line="+24"/>
        <source>Image width:</source>
        <translation>画像の幅:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height:</source>
        <translation>画像の高さ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin:</source>
        <translation>左余白:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right margin:</source>
        <translation>右余白:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top margin:</source>
        <translation>上余白:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom margin:</source>
        <translation>下余白:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export Image Settings</source>
        <translation>エクスポート画像の設定</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drawing width:</source>
        <translation>描画幅:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drawing height:</source>
        <translation>描画高さ:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose background color</source>
        <translation>背景色を選択</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background color:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remark:</source>
        <translation>備考:</translation>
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
        <translation>パラメーター</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value / Variable</source>
        <translation>値 / 変数</translation>
    </message>
</context>
<context>
    <name>dw::FunctionTree</name>
    <message>
        <location filename="../src/ui/itemdialogs/FunctionValueDelegate.cpp" line="+175"/>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
</context>
<context>
    <name>dw::FunctionValueDelegate</name>
    <message>
        <location line="-89"/>
        <location line="+1"/>
        <source>Show variable list</source>
        <translation>変数の一覧を表示</translation>
    </message>
</context>
<context>
    <name>dw::HelpWindow</name>
    <message>
        <location filename="../src/ui/help/HelpWindow.cpp" line="+170"/>
        <source>Datewright Help</source>
        <translation>Datewright ヘルプ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Contents</source>
        <extracomment>Tool bar button: the help&apos;s table of contents.</extracomment>
        <translation>目次</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>カテゴリ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>備考</translation>
    </message>
</context>
<context>
    <name>dw::JumpDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/JumpDialog.cpp" line="+23"/>
        <source>Conditional jump</source>
        <translation>条件付きジャンプ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare as numbers</source>
        <translation>数値として比較</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare as strings</source>
        <translation>文字列として比較</translation>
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
        <translation>ジャンプ先ラベル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>備考</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First variable/value</source>
        <translation>1 番目の変数/値</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test</source>
        <extracomment>The comparison of the two values (=, &lt;, &gt;, ...).</extracomment>
        <translation>比較</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second variable/value</source>
        <translation>2 番目の変数/値</translation>
    </message>
</context>
<context>
    <name>dw::LanguageNamesModel</name>
    <message>
        <location filename="../src/ui/preferences/LanguageNamesModel.cpp" line="+38"/>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>dw::LocalVariableDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/VariableDialogs.cpp" line="+225"/>
        <source>Local Variable</source>
        <translation>ローカル変数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable name</source>
        <translation>変数名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default value</source>
        <translation>既定値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>備考</translation>
    </message>
</context>
<context>
    <name>dw::MainActions</name>
    <message>
        <location filename="../src/ui/mainwindow/MainActions.cpp" line="+37"/>
        <source>I&amp;nformation default...</source>
        <extracomment>Add menu: a Defaults item of that type (its name as files write it).</extracomment>
        <translation>Information の既定値(&amp;N)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Info</source>
        <extracomment>Side bar caption of the button that adds an Information default; keep it short.</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Information option to Defaults section</source>
        <translation>Information 設定を Defaults セクションに追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Printer default...</source>
        <translation>Printer の既定値(&amp;P)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add printer option to Defaults section</source>
        <translation>プリンター設定を Defaults セクションに追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport image default...</source>
        <translation>エクスポート画像の既定値(&amp;X)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+125"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Add export image option to Defaults section</source>
        <translation>エクスポート画像の設定を Defaults セクションに追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;DateSet default...</source>
        <translation>DateSet の既定値(&amp;D)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DateSet</source>
        <translation>DateSet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add date adjustment to Defaults section</source>
        <translation>日付の調整を Defaults セクションに追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;User variable...</source>
        <translation>ユーザー変数(&amp;U)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User</source>
        <extracomment>Side bar caption of the button that adds a user variable; keep it short.</extracomment>
        <translation>ユーザー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new user variable</source>
        <translation>新しいユーザー変数を追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local &amp;variable...</source>
        <translation>ローカル変数(&amp;V)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local</source>
        <extracomment>Side bar caption of the button that adds a local variable; keep it short.</extracomment>
        <translation>ローカル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new local variable</source>
        <translation>新しいローカル変数を追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Jump...</source>
        <translation>&amp;Jump...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Jump command to Script section</source>
        <translation>Jump コマンドを Script セクションに追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Function...</source>
        <translation>&amp;Function...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function</source>
        <translation>関数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Function to Script section</source>
        <translation>Function を Script セクションに追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Text...</source>
        <translation>&amp;Text...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Text component to Script section</source>
        <translation>Text コンポーネントを Script セクションに追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Image...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Image component to Script section</source>
        <translation>Image コンポーネントを Script セクションに追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Line...</source>
        <translation>&amp;Line...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Line component to Script section</source>
        <translation>Line コンポーネントを Script セクションに追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Rectangle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rect</source>
        <translation>四角形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Rectangle component to Script section</source>
        <translation>Rectangle コンポーネントを Script セクションに追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ellipse...</source>
        <translation>&amp;Ellipse...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Ellipse component to Script section</source>
        <translation>Ellipse コンポーネントを Script セクションに追加</translation>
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
        <translation>時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Hourly calendar to Script section</source>
        <translation>時間別カレンダーを Script セクションに追加</translation>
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
        <translation>日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Daily calendar to Script section</source>
        <translation>日別カレンダーを Script セクションに追加</translation>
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
        <translation>週</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Weekly calendar to Script section</source>
        <translation>週間カレンダーを Script セクションに追加</translation>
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
        <translation>月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Monthly calendar to Script section</source>
        <translation>月間カレンダーを Script セクションに追加</translation>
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
        <translation>年</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Yearly calendar to Script section</source>
        <translation>年間カレンダーを Script セクションに追加</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open...</source>
        <extracomment>Tool bar captions here are verbs (open a file, save it, print, export).</extracomment>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a calendar file</source>
        <translation>カレンダーファイルを開く</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save calendar</source>
        <translation>カレンダーを保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;as...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Update thumbnail</source>
        <translation>サムネイルを更新(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print calendar</source>
        <translation>カレンダーを印刷</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export calendar to image file</source>
        <translation>カレンダーを画像ファイルにエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;vents...</source>
        <translation>イベント(&amp;V)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events editor</source>
        <translation>イベントエディター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;ferences</source>
        <translation>環境設定(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pref</source>
        <extracomment>Tool bar caption for Preferences; keep it short.</extracomment>
        <translation>環境設定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User preferences</source>
        <translation>ユーザー環境設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset default options</source>
        <translation>オプションを既定値に戻す(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear list</source>
        <translation>一覧を消去(&amp;C)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Printer</source>
        <comment>preview mode</comment>
        <extracomment>Preview mode: the page as the printer prints it.</extracomment>
        <translation>プリンター(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export file</source>
        <comment>preview mode</comment>
        <extracomment>Preview mode: the page as an exported image file.</extracomment>
        <translation>エクスポートファイル(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Off</source>
        <extracomment>Preview mode: no preview.</extracomment>
        <translation>オフ(&amp;O)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Printer...</source>
        <translation>プリンター(&amp;P)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export file...</source>
        <translation>エクスポートファイル(&amp;E)...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Portrait</source>
        <translation>縦向き(&amp;P)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Landscape</source>
        <translation>横向き(&amp;L)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Display &amp;margins</source>
        <translation>余白を表示(&amp;M)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margins</source>
        <translation>余白</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show page margins</source>
        <translation>ページの余白を表示</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Modify...</source>
        <translation>変更(&amp;M)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move &amp;up</source>
        <extracomment>Side bar caption: moves the selected item up.</extracomment>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move selected item up</source>
        <translation>選択した項目を上へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mo&amp;ve down</source>
        <translation>下へ移動(&amp;V)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selected item down</source>
        <translation>選択した項目を下へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy selected item</source>
        <translation>選択した項目をコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected item</source>
        <translation>選択した項目を削除</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fit</source>
        <extracomment>Zoom: the whole page fits the preview.</extracomment>
        <translation>全体表示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Contents</source>
        <extracomment>Help menu: the help&apos;s table of contents.</extracomment>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display help file</source>
        <translation>ヘルプファイルを表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Version check...</source>
        <translation>バージョンの確認(&amp;V)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Web site...</source>
        <translation>Web サイト(&amp;W)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Recen&amp;t</source>
        <translation>最近使ったファイル(&amp;T)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Canvas</source>
        <translation>キャンバス(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setup</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Orientation</source>
        <translation>向き(&amp;O)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>  Preview  </source>
        <extracomment>Tool bar caption; the spaces widen the button.</extracomment>
        <translation>  プレビュー  </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set preview mode</source>
        <translation>プレビューモードを設定</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Printer</source>
        <extracomment>Tool bar&apos;s Setup menu: the printer&apos;s settings.</extracomment>
        <translation>プリンター(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export image</source>
        <translation>エクスポート画像(&amp;E)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer / Export settings</source>
        <translation>プリンター / エクスポートの設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Orient</source>
        <extracomment>Tool bar caption for the page orientation; keep it short.</extracomment>
        <translation>向き</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Portrait / Landscape orientation</source>
        <translation>縦向き / 横向きを設定</translation>
    </message>
</context>
<context>
    <name>dw::MainWindow</name>
    <message>
        <location filename="../src/ui/mainwindow/MainWindow.cpp" line="+72"/>
        <source>Datewright files (*.dw2)|*.dw2|All files (*.*)|*.*</source>
        <extracomment>Translate only the descriptions; keep the patterns in parentheses, the patterns after each | and the | separators unchanged.</extracomment>
        <translation>Datewright ファイル (*.dw2)|*.dw2|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save Calendar File</source>
        <translation>カレンダーファイルの保存</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>U&amp;ndo</source>
        <translation>元に戻す(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor</source>
        <translation>エディター</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+4"/>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <location line="+346"/>
        <source>No options are available for the current calendar</source>
        <translation>現在のカレンダーには使用できるオプションがありません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset options for the current calendar to their default values?</source>
        <translation>現在のカレンダーのオプションを既定値に戻しますか?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset default options</source>
        <extracomment>Name of the undo step.</extracomment>
        <translation>オプションを既定値に戻す</translation>
    </message>
</context>
<context>
    <name>dw::OptionDelegate</name>
    <message>
        <location filename="../src/ui/editor/OptionDelegate.cpp" line="+63"/>
        <source>Unknown type: %1</source>
        <translation>不明な種類: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Option value</source>
        <translation>オプションの値</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose</source>
        <extracomment>Accessible name of the button that opens a picker for the option&apos;s value.</extracomment>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>dw::OptionsPage</name>
    <message>
        <location filename="../src/ui/editor/OptionsPage.cpp" line="+33"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Color Sample</source>
        <translation>色のサンプル</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Font Sample 12345</source>
        <translation>フォントのサンプル 12345</translation>
    </message>
</context>
<context>
    <name>dw::OutputCommands</name>
    <message>
        <location filename="../src/ui/mainwindow/OutputCommands.cpp" line="+90"/>
        <source>Print to PDF file</source>
        <translation>PDF ファイルに印刷</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files (*.pdf)|*.pdf</source>
        <extracomment>Translate only the description; keep the patterns and the | separator unchanged.</extracomment>
        <translation>PDF ファイル (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error printing to %1</source>
        <extracomment>%1 is the PDF file or the printer&apos;s name.</extracomment>
        <translation>%1 への印刷エラー</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save calendar image to file</source>
        <translation>カレンダーの画像をファイルに保存</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writing the image...</source>
        <translation>画像を書き込んでいます...</translation>
    </message>
</context>
<context>
    <name>dw::ParamRowsModel</name>
    <message>
        <location filename="../src/ui/parameters/ParamRowsModel.cpp" line="+104"/>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>dw::ParameterEditor</name>
    <message>
        <location filename="../src/ui/parameters/ParameterEditor.cpp" line="+153"/>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Parameter type</source>
        <translation>パラメーターの種類</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value preview</source>
        <translation>値のプレビュー</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+7"/>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose value</source>
        <translation>値を選択</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Show variable list</source>
        <translation>変数の一覧を表示</translation>
    </message>
</context>
<context>
    <name>dw::PreferencesDialog</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesDialog.cpp" line="+93"/>
        <source>*.txt (text files)|*.txt|*.* (all files)|*.*</source>
        <extracomment>Translate only the descriptions in parentheses; keep the patterns and the | separators unchanged.</extracomment>
        <translation>*.txt (テキストファイル)|*.txt|*.* (すべてのファイル)|*.*</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <extracomment>Tab of the month and weekday names the calendars print.</extracomment>
        <translation>言語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Choose %1</source>
        <extracomment>Accessible name of the button that picks a colour; %1 is the colour&apos;s caption.</extracomment>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor Section Color</source>
        <translation>エディターのセクションの色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor Remark Color</source>
        <translation>エディターの備考の色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified Event Color</source>
        <translation>変更されたイベントの色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override individual event colors</source>
        <translation>個々のイベントの色を上書き</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Misc</source>
        <translation>その他</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Auto load last calendar file</source>
        <translation>前回のカレンダーファイルを自動的に読み込む</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto load last event file</source>
        <translation>前回のイベントファイルを自動的に読み込む</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print TrueType fonts graphically</source>
        <translation>TrueType フォントをグラフィックとして印刷</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max script jumps:</source>
        <translation>スクリプトの最大ジャンプ回数:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Week starts on:</source>
        <translation>週の始まり:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Automatic</source>
        <extracomment>The interface language follows the system&apos;s languages.</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Interface language:</source>
        <translation>表示言語(&amp;I):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes effect the next time Datewright starts.</source>
        <translation>次回 Datewright を起動したときに有効になります。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Month and weekday names</source>
        <translation>月と曜日の名前</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Use</source>
        <extracomment>Which month and weekday names the calendars print.</extracomment>
        <translation>使用する名前</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Custom to File</source>
        <translation>カスタムをファイルに保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Custom from File</source>
        <translation>カスタムをファイルから読み込む</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default folders</source>
        <translation>既定のフォルダー</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calendar files</source>
        <translation>カレンダーファイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event files</source>
        <translation>イベントファイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image files</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Browse %1</source>
        <extracomment>Accessible name of a folder&apos;s Browse button; %1 is the kind of files.</extracomment>
        <translation>%1 を参照</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset %1</source>
        <extracomment>Accessible name of a folder&apos;s Reset button; %1 is the kind of files.</extracomment>
        <translation>%1 をリセット</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Save Custom Language Settings</source>
        <translation>カスタム言語設定の保存</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load Custom Language Settings</source>
        <translation>カスタム言語設定の読み込み</translation>
    </message>
</context>
<context>
    <name>dw::PreviewArea</name>
    <message>
        <location filename="../src/ui/mainwindow/PreviewArea.cpp" line="+13"/>
        <source>Page preview</source>
        <translation>ページのプレビュー</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>** Canvas/Preview is off **</source>
        <translation>** キャンバス/プレビューはオフです **</translation>
    </message>
</context>
<context>
    <name>dw::PrintRangeDialog</name>
    <message>
        <location filename="../src/ui/output/PrintRangeDialog.cpp" line="+38"/>
        <source>Print Calendar</source>
        <translation>カレンダーの印刷</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>Print increment: one day per page.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Step:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collate</source>
        <translation>部単位で印刷</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Printer:</source>
        <translation>プリンター(&amp;P):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages:</source>
        <translation>ページ数:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies:</source>
        <translation>部数:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>dw::PrintStatusWindow</name>
    <message>
        <location filename="../src/ui/output/PrintStatusWindow.cpp" line="+17"/>
        <source>Printing...</source>
        <translation>印刷しています...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>dw::PrinterDefaultDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterDefaultDialog.cpp" line="+45"/>
        <source>Default Printer Settings</source>
        <translation>プリンターの既定の設定</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Printer:</source>
        <translation>プリンター:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper size:</source>
        <translation>用紙サイズ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper source:</source>
        <translation>給紙方法:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orientation:</source>
        <translation>向き:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark:</source>
        <translation>備考:</translation>
    </message>
</context>
<context>
    <name>dw::PrinterSettingsDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterSettingsDialog.cpp" line="+33"/>
        <source>Paper width:</source>
        <translation>用紙の幅:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper height:</source>
        <translation>用紙の高さ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin:</source>
        <translation>左余白:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right margin:</source>
        <translation>右余白:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top margin:</source>
        <translation>上余白:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom margin:</source>
        <translation>下余白:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing width:</source>
        <translation>描画幅:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing height:</source>
        <translation>描画高さ:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Printer Settings</source>
        <translation>プリンターの設定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dots</source>
        <translation>ドット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Centimeters</source>
        <translation>センチ</translation>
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
        <translation>解像度 (dpi):</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Auto balance margins</source>
        <translation>余白を自動調整</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>dw::PrinterSetupDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterSetupDialog.cpp" line="+19"/>
        <source>Printer Setup</source>
        <translation>プリンターのセットアップ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Printer:</source>
        <translation>プリンター:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper:</source>
        <translation>用紙:</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionDialog</name>
    <message>
        <location filename="../src/ui/events/SubscriptionDialog.cpp" line="+33"/>
        <source>Subscribe to online calendar</source>
        <translation>オンラインカレンダーの購読</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>https://.../calendar.ics or .../dav/calendars/USER/NAME/</source>
        <extracomment>Two shapes of web address: translate &quot;or&quot; (and USER, NAME if you like).</extracomment>
        <translation>https://.../calendar.ics または .../dav/calendars/USER/NAME/</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last year to nine years ahead</source>
        <translation>昨年から 9 年先まで</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name.ev2 (in the Events folder)</source>
        <extracomment>Keep &quot;.ev2&quot;: event files end in it.</extracomment>
        <translation>名前.ev2 (Events フォルダー内)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;URL:</source>
        <translation>URL(&amp;U):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;ser:</source>
        <translation>ユーザー(&amp;S):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range:</source>
        <translation>期間:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From:</source>
        <translation>開始(&amp;F):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;To:</source>
        <translation>終了(&amp;T):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Event file:</source>
        <translation>イベントファイル(&amp;E):</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>(unchanged)</source>
        <translation>(変更なし)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The URL cannot be used</source>
        <translation>この URL は使用できません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter the name of the event file</source>
        <translation>イベントファイルの名前を入力してください</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The range ends before it starts</source>
        <translation>期間の終了が開始より前です</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionListModel</name>
    <message>
        <location filename="../src/ui/events/SubscriptionListModel.cpp" line="+52"/>
        <source>never</source>
        <extracomment>Last sync: the calendar has not been synchronised yet.</extracomment>
        <translation>未同期</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event file</source>
        <translation>イベントファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last sync</source>
        <translation>最終同期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionManager</name>
    <message>
        <location filename="../src/ui/events/SubscriptionManager.cpp" line="+23"/>
        <source>Online calendar</source>
        <translation>オンラインカレンダー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password of %1 for %2:</source>
        <extracomment>%1 is the user name, %2 the calendar&apos;s web address.</extracomment>
        <translation>%2 の %1 のパスワード:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The password is kept for this session only. %1</source>
        <translation>パスワードはこのセッションの間だけ保持します。%1</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>Online calendars synchronised; %n failed</source>
        <translation>
            <numerusform>オンラインカレンダーを同期しました。%n 件失敗しました</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online calendars synchronised</source>
        <translation>オンラインカレンダーを同期しました</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not synchronised: no password</source>
        <translation>未同期: パスワードがありません</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Synchronising %1 ...</source>
        <translation>%1 を同期しています...</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Unchanged</source>
        <translation>変更なし</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n events</source>
        <translation>
            <numerusform>%n 件のイベント</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionsWindow</name>
    <message>
        <location filename="../src/ui/events/SubscriptionsWindow.cpp" line="+21"/>
        <location line="+6"/>
        <source>Subscriptions</source>
        <translation>購読一覧</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Sync now</source>
        <translation>今すぐ同期(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>編集(&amp;E)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No subscription selected</source>
        <translation>購読が選択されていません</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Remove the subscription? Its event file is kept.</source>
        <translation>購読を削除しますか? イベントファイルは残ります。</translation>
    </message>
</context>
<context>
    <name>dw::ThumbnailGrid</name>
    <message>
        <location filename="../src/ui/browser/ThumbnailGrid.cpp" line="+92"/>
        <source>Thumbnails</source>
        <translation>サムネイル</translation>
    </message>
</context>
<context>
    <name>dw::UserVariableDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/VariableDialogs.cpp" line="-180"/>
        <source>Choose %1</source>
        <extracomment>%1 is the field&apos;s caption, such as &quot;Default value&quot;.</extracomment>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>User Variable</source>
        <translation>ユーザー変数</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <location line="+76"/>
        <source>Default value</source>
        <translation>既定値</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+10"/>
        <location line="+75"/>
        <source>Current value</source>
        <translation>現在の値</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Variable name</source>
        <translation>変数名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picklist values</source>
        <translation>選択リストの値</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remark</source>
        <translation>備考</translation>
    </message>
</context>
<context>
    <name>dw::UserVariablesModel</name>
    <message>
        <location filename="../src/ui/editor/UserVariablesModel.cpp" line="+64"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Set %1</source>
        <extracomment>Name of the undo step that sets an option; %1 is the option&apos;s description.</extracomment>
        <translation>%1 の設定</translation>
    </message>
</context>
<context>
    <name>dw::VariablePicker</name>
    <message>
        <location filename="../src/ui/parameters/VariableListModel.cpp" line="+14"/>
        <source>----- System Variables -----</source>
        <extracomment>A header line of the variable list; it must not begin with &quot;[&quot;.</extracomment>
        <translation>----- システム変数 -----</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>----- User Variables -----</source>
        <translation>----- ユーザー変数 -----</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>----- Local Variables -----</source>
        <translation>----- ローカル変数 -----</translation>
    </message>
    <message>
        <location filename="../src/ui/parameters/VariablePicker.cpp" line="+17"/>
        <location line="+6"/>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>dw::VersionCheckDialog</name>
    <message>
        <location filename="../src/ui/help/VersionCheckDialog.cpp" line="+56"/>
        <source>Error retrieving version info</source>
        <translation>バージョン情報の取得エラー</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error accessing %1</source>
        <translation>%1 へのアクセスエラー</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version check</source>
        <translation>バージョンの確認</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+43"/>
        <source>Retrieving...</source>
        <translation>取得しています...</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Your version:</source>
        <translation>お使いのバージョン:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest version:</source>
        <translation>最新バージョン:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade page:</source>
        <translation>アップグレードのページ:</translation>
    </message>
</context>
</TS>
