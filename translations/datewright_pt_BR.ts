<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Não é um arquivo comum, mas um dispositivo, um pipe ou um soquete.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than the %1 limit (%2 bytes).</source>
        <translation>O arquivo é maior que o limite de %1 (%2 bytes).</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is neither a file nor a device that can be written.</source>
        <translation>%1 não é um arquivo nem um dispositivo em que se possa gravar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is a pipe that no program reads.</source>
        <translation>%1 é um pipe que nenhum programa lê.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The file is larger than the %1 limit.</source>
        <translation>O arquivo é maior que o limite de %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 cannot be opened: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a name below %2.</source>
        <translation>%1 não é um nome dentro de %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+42"/>
        <source>%1 is a symbolic link: nothing is written through it, so it is skipped.</source>
        <translation>%1 é um link simbólico: nada é gravado por meio dele, por isso ele é ignorado.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>%1 is not a folder.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>The file was not opened.</source>
        <translation>O arquivo não foi aberto.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No file can be made in the folder %1: %2</source>
        <translation>Não é possível criar arquivos na pasta %1: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file was not prepared.</source>
        <translation>O arquivo não foi preparado.</translation>
    </message>
    <message>
        <location filename="../src/core/FlatXml.cpp" line="+163"/>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <location filename="../src/core/Recovery.cpp" line="+31"/>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Recuperar as alterações não salvas de %1 feitas em %2?</translation>
    </message>
    <message>
        <location filename="../src/core/SettingsStore.cpp" line="+258"/>
        <source>The settings file %1 is a symbolic link to %2, which does not exist: the defaults are used and settings cannot be saved.</source>
        <translation>O arquivo de configurações %1 é um link simbólico para %2, que não existe: são usados os valores padrão e as configurações não podem ser salvas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The settings file %1 cannot be read: %2 The defaults are used and settings are not saved.</source>
        <translation>Não é possível ler o arquivo de configurações %1: %2 São usados os valores padrão e as configurações não são salvas.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The settings file %1 cannot be read; the defaults are used. It is kept as %2 when settings are saved.</source>
        <translation>Não é possível ler o arquivo de configurações %1; são usados os valores padrão. Ao salvar as configurações, ele é guardado como %2.</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Error loading %1</source>
        <translation>Erro ao carregar %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a valid custom language file</source>
        <translation>%1 não é um arquivo de idioma personalizado válido</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error saving to %1</source>
        <translation>Erro ao salvar em %1</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <location filename="../src/ui/app/DesktopProgram.cpp" line="+43"/>
        <source>Datewright already running</source>
        <translation>O Datewright já está em execução</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/document/CalendarFile.cpp" line="+147"/>
        <source>Invalid file format for %1</source>
        <translation>Formato de arquivo inválido em %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown file version found: %1</source>
        <translation>Versão de arquivo desconhecida: %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Error creating %1</source>
        <translation>Erro ao criar %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error opening %1</source>
        <translation>Erro ao abrir %1</translation>
    </message>
    <message>
        <location filename="../src/document/CalendarSession.cpp" line="+34"/>
        <source>No thumbnail image exists for this calendar. Would you like to create one now?</source>
        <translation>Não existe miniatura para este calendário. Deseja criar uma agora?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <location filename="../src/document/ComponentSchemas.cpp" line="+600"/>
        <source>Unknown component type: %1</source>
        <translation>Tipo de componente desconhecido: %1</translation>
    </message>
    <message>
        <location filename="../src/document/TreeCommands.cpp" line="+65"/>
        <source>Modify %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>Modificar %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Add %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>Adicionar %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 setting already in Defaults section</source>
        <translation>A configuração %1 já está na seção Defaults</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Nothing selected</source>
        <translation>Nada selecionado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Section nodes cannot be moved</source>
        <translation>Não é possível mover as seções</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+24"/>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot copy section node</source>
        <translation>Não é possível copiar uma seção</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one %1 setting allowed</source>
        <translation>Só é permitida uma configuração %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot delete %1 section</source>
        <translation>Não é possível excluir a seção %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete selected %1 item?</source>
        <translation>Excluir o item %1 selecionado?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %1</source>
        <extracomment>The name of an undo step; %1 is the item&apos;s component type.</extracomment>
        <translation>Excluir %1</translation>
    </message>
    <message>
        <location filename="../src/document/TreeFocus.cpp" line="+24"/>
        <source>%1 section not found</source>
        <translation>Seção %1 não encontrada</translation>
    </message>
    <message>
        <location filename="../src/document/Variables.cpp" line="+96"/>
        <source>Variable name is required</source>
        <translation>O nome da variável é obrigatório</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable must begin with a letter</source>
        <translation>O nome da variável deve começar com uma letra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid variable name. Only letters, numbers, and underscores and period allowed.</source>
        <translation>Nome de variável inválido. São permitidos apenas letras, números, sublinhados e ponto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid variable name. Only letters, numbers, underscores, and period allowed.</source>
        <translation>Nome de variável inválido. São permitidos apenas letras, números, sublinhados e ponto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Variable %1 is already assigned</source>
        <translation>A variável %1 já está definida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Description is required</source>
        <translation>A descrição é obrigatória</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picklist must contain at least 2 values</source>
        <translation>A lista de seleção deve conter pelo menos 2 valores</translation>
    </message>
</context>
<context>
    <name>EventFileList</name>
    <message>
        <location filename="../src/ui/events/EventFileList.cpp" line="+23"/>
        <source>Event files: %1</source>
        <translation>Arquivos de eventos: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File already in event list:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>O arquivo já está na lista de eventos:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No event files selected</source>
        <translation>Nenhum arquivo de eventos selecionado</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <location filename="../src/events/AppointmentImport.cpp" line="+160"/>
        <source>File is missing one or more required field headers:<byte value="xd"/><byte value="xd"/>Subject, Start Date, Start Time, End Date, End Time, All day event</source>
        <extracomment>The names after the colon are the file&apos;s column headers: keep them unchanged.</extracomment>
        <translation>Faltam no arquivo um ou mais cabeçalhos de campo obrigatórios:<byte value="xd"/><byte value="xd"/>Subject, Start Date, Start Time, End Date, End Time, All day event</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+18"/>
        <location line="+355"/>
        <location line="+15"/>
        <source>File is invalid or empty</source>
        <translation>O arquivo é inválido ou está vazio</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>It holds more than %1 appointments, the most one import takes.</source>
        <translation>Ele contém mais de %1 compromissos, o máximo que uma importação aceita.</translation>
    </message>
    <message>
        <location line="+357"/>
        <source>%1 holds no appointments: a line of column headers and at least one row are needed.</source>
        <translation>%1 não contém compromissos: são necessários uma linha de cabeçalhos de coluna e pelo menos uma linha de dados.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+15"/>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file grew while it was read.</source>
        <translation>O arquivo aumentou enquanto era lido.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Rows whose dates could not be read: %1</source>
        <translation>Linhas com datas ilegíveis: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fields cut at %1 characters: %2</source>
        <translation>Campos cortados em %1 caracteres: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Events imported: %1</source>
        <translation>Eventos importados: %1</translation>
    </message>
    <message>
        <location filename="../src/events/EventCache.cpp" line="+29"/>
        <source>The list of event files names %1 files; only the first %2 are read (the list begins %3)</source>
        <translation>A lista de arquivos de eventos indica %1 arquivos; apenas os %2 primeiros são lidos (a lista começa com %3)</translation>
    </message>
    <message>
        <location filename="../src/events/EventEditing.cpp" line="+77"/>
        <source>Event</source>
        <extracomment>A column header of the events list: the event&apos;s caption.</extracomment>
        <translation>Evento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timed</source>
        <extracomment>A column header of the events list: whether the event has start and stop times.</extracomment>
        <translation>Com horário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date</source>
        <translation>Data de término</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop time</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recur</source>
        <extracomment>A column header of the events list: whether the event recurs.</extracomment>
        <translation>Recorrente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every</source>
        <extracomment>A column header of the events list: the number of intervals between recurrences.</extracomment>
        <translation>A cada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interval</source>
        <extracomment>A column header of the events list: the unit of recurrence (year, month, week...).</extracomment>
        <translation>Intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <extracomment>A column header of the events list: the month the event recurs in.</extracomment>
        <translation>Mês</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>A column header of the events list: the day rule of the event.</extracomment>
        <translation>Dia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset</source>
        <extracomment>A column header of the events list: the shift in days.</extracomment>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A column header of the events list: the event&apos;s picture file.</extracomment>
        <translation>Imagem</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>You must select at least one day when using the week interval</source>
        <translation>Selecione pelo menos um dia ao usar o intervalo semanal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must specify an event caption when no image is specified</source>
        <translation>Informe o título do evento quando nenhuma imagem for indicada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Date is invalid</source>
        <translation>A data de início é inválida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Date is invalid</source>
        <translation>A data de término é inválida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start date is later than stop date</source>
        <translation>A data de início é posterior à data de término</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start Time is invalid</source>
        <translation>A hora de início é inválida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop Time is invalid</source>
        <translation>A hora de término é inválida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start time is later than stop time</source>
        <translation>A hora de início é posterior à hora de término</translation>
    </message>
    <message>
        <location filename="../src/events/EventFile.cpp" line="+175"/>
        <location filename="../src/events/ICalendar.cpp" line="+1415"/>
        <source>Error creating %1</source>
        <translation>Erro ao criar %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Error loading event file: %1</source>
        <translation>Erro ao carregar o arquivo de eventos: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/events/ICalendar.cpp" line="-1013"/>
        <source>Error loading %1</source>
        <translation>Erro ao carregar %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown version found in event file: %1</source>
        <translation>Versão desconhecida no arquivo de eventos: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File format not recognized</source>
        <translation>Formato de arquivo não reconhecido</translation>
    </message>
    <message>
        <location filename="../src/events/ICalendar.cpp" line="+56"/>
        <source>The event &quot;%1&quot;</source>
        <extracomment>How messages name an event; %1 is its caption. Messages go on with a verb.</extracomment>
        <translation>O evento &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The event with UID %1</source>
        <translation>O evento com UID %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An event (VEVENT) without caption or UID</source>
        <translation>Um evento (VEVENT) sem título nem UID</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 starts in the year %2, outside the years 0001-9999.</source>
        <extracomment>%1 names an event (&quot;The event ...&quot;).</extracomment>
        <translation>%1 começa no ano %2, fora dos anos 0001-9999.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has no valid start (DTSTART).</source>
        <translation>%1 não tem início válido (DTSTART).</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The file makes more than %1 events.</source>
        <translation>O arquivo gera mais de %1 eventos.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the rules of the file have more than %2 occurrences to go through up to it; choose a shorter range.</source>
        <translation>%1: as regras do arquivo têm mais de %2 ocorrências a percorrer até ele; escolha um período menor.</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+10"/>
        <source>its UNTIL is no valid date</source>
        <extracomment>Why a rule cannot be evaluated; UNTIL names a part of the rule: keep it.</extracomment>
        <translation>seu UNTIL não é uma data válida</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>%1 has a date (RDATE) outside the years 0001-9999.</source>
        <translation>%1 tem uma data (RDATE) fora dos anos 0001-9999.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1: its rule %2 cannot be evaluated (%3); only its other dates are imported.</source>
        <translation>%1: não é possível avaliar sua regra %2 (%3); apenas as outras datas dele são importadas.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 makes more than %2 events.</source>
        <translation>%1 gera mais de %2 eventos.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>unreadable iCalendar data</source>
        <translation>dados iCalendar ilegíveis</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Components nest too deep (line %1).</source>
        <translation>Os componentes estão aninhados em níveis demais (linha %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1 (%2) closes no open component: the file is damaged.</source>
        <translation>A linha %1 (%2) não fecha nenhum componente aberto: o arquivo está danificado.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>BEGIN:%1 of line %2 is never closed: the file is cut short.</source>
        <translation>O BEGIN:%1 da linha %2 nunca é fechado: o arquivo está incompleto.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>O arquivo contém dados binários, não texto iCalendar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not begin with BEGIN:VCALENDAR: it is not an iCalendar file.</source>
        <translation>O arquivo não começa com BEGIN:VCALENDAR: não é um arquivo iCalendar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file does not end with END:VCALENDAR: it is cut short.</source>
        <translation>O arquivo não termina com END:VCALENDAR: está incompleto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+161"/>
        <source>The file holds more than %1 events (VEVENT).</source>
        <translation>O arquivo contém mais de %1 eventos (VEVENT).</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>The time zone &quot;%1&quot; (VTIMEZONE)</source>
        <translation>O fuso horário &quot;%1&quot; (VTIMEZONE)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 changes its offset by the rule %2: a time zone&apos;s rules repeat yearly.</source>
        <translation>%1 muda sua diferença de UTC pela regra %2: as regras de um fuso horário se repetem anualmente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 changes its offset by the rule %2: a time zone&apos;s rules name months and days only.</source>
        <translation>%1 muda sua diferença de UTC pela regra %2: as regras de um fuso horário indicam apenas meses e dias.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no valid start</source>
        <translation>sem início válido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no valid UNTIL</source>
        <translation>sem UNTIL válido</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has a rule %2 that cannot be evaluated (%3).</source>
        <translation>%1 tem uma regra %2 que não pode ser avaliada (%3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 changes its offset more than %2 times by the rule %3.</source>
        <translation>%1 muda sua diferença de UTC mais de %2 vezes pela regra %3.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The file is larger than %1 MB.</source>
        <translation>O arquivo é maior que %1 MB.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>libical cannot read it as iCalendar.</source>
        <translation>A libical não consegue lê-lo como iCalendar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It holds no calendar (VCALENDAR).</source>
        <translation>Ele não contém nenhum calendário (VCALENDAR).</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Events imported: %1
%2 events kept their repeat rule or date; %3 were written as single dates</source>
        <translation>Eventos importados: %1
%2 eventos mantiveram sua regra de repetição ou data; %3 foram gravados como datas avulsas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Left out %1 occurrences outside the years 1600-3999.</source>
        <translation>Foram omitidas %1 ocorrências fora dos anos 1600-3999.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more rules cannot be evaluated.</source>
        <translation>Outras %1 regras não podem ser avaliadas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Events exported: %1; VEVENTs written: %2</source>
        <translation>Eventos exportados: %1; VEVENTs gravados: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Easter, season and moon events (%1) were written as single dates for the years %2.</source>
        <translation>Os eventos de Páscoa, estações e lua (%1) foram gravados como datas avulsas para os anos %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 other repeating events were written as single dates for the years %2.</source>
        <translation>Outros %1 eventos recorrentes foram gravados como datas avulsas para os anos %2.</translation>
    </message>
    <message>
        <location filename="../src/events/Recurrence.cpp" line="+394"/>
        <source>INTERVAL is less than 1</source>
        <extracomment>The words in capitals name parts of an iCalendar recurrence rule: keep them unchanged.</extracomment>
        <translation>INTERVAL é menor que 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COUNT is less than 0</source>
        <translation>COUNT é menor que 0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WKST names no weekday</source>
        <translation>WKST não indica um dia da semana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYSECOND is out of range</source>
        <translation>BYSECOND está fora do intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMINUTE is out of range</source>
        <translation>BYMINUTE está fora do intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYHOUR is out of range</source>
        <translation>BYHOUR está fora do intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMONTHDAY is out of range</source>
        <translation>BYMONTHDAY está fora do intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYYEARDAY is out of range</source>
        <translation>BYYEARDAY está fora do intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYWEEKNO is out of range</source>
        <translation>BYWEEKNO está fora do intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYMONTH is out of range</source>
        <translation>BYMONTH está fora do intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYSETPOS is out of range</source>
        <translation>BYSETPOS está fora do intervalo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BYDAY is out of range</source>
        <translation>BYDAY está fora do intervalo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BYWEEKNO belongs to yearly rules only</source>
        <translation>BYWEEKNO só é válido em regras anuais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BYYEARDAY does not go with a daily, weekly or monthly rule</source>
        <translation>BYYEARDAY não combina com uma regra diária, semanal ou mensal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BYMONTHDAY does not go with a weekly rule</source>
        <translation>BYMONTHDAY não combina com uma regra semanal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numbered BYDAY belongs to monthly and yearly rules only</source>
        <translation>um BYDAY numerado só é válido em regras mensais e anuais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a numbered BYDAY does not go with BYWEEKNO</source>
        <translation>um BYDAY numerado não combina com BYWEEKNO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an hourly or finer rule needs a start with a time of day</source>
        <translation>uma regra horária ou mais fina precisa de um início com hora do dia</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it names no frequency (FREQ)</source>
        <translation>ela não indica nenhuma frequência (FREQ)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it counts in another calendar (RSCALE)</source>
        <translation>ela conta em outro calendário (RSCALE)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it names a leap month (BYMONTH)</source>
        <translation>ela indica um mês intercalar (BYMONTH)</translation>
    </message>
</context>
<context>
    <name>FileFlow</name>
    <message>
        <location filename="../src/ui/common/FileFlow.cpp" line="+44"/>
        <source>The contents of %1 have changed.<byte value="xd"/><byte value="xd"/>Save changes?</source>
        <translation>O conteúdo de %1 foi alterado.<byte value="xd"/><byte value="xd"/>Salvar as alterações?</translation>
    </message>
    <message>
        <location filename="../src/ui/common/FileFlow.h" line="+41"/>
        <source>Untitled</source>
        <translation>Sem título</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/common/ItemDialogParts.cpp" line="+3"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>ItemEditorWindows</name>
    <message>
        <location filename="../src/ui/mainwindow/ItemEditorWindows.cpp" line="+75"/>
        <source>%1 Parameters</source>
        <extracomment>Caption of the parameter editor; %1 is the component&apos;s type as files name it (MonthCal, Text, ...).</extracomment>
        <translation>Parâmetros de %1</translation>
    </message>
</context>
<context>
    <name>ListWords</name>
    <message>
        <location filename="../src/ui/common/ItemDialogParts.cpp" line="-164"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easter</source>
        <translation>Páscoa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar Equinox</source>
        <translation>Equinócio de março</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun Solstice</source>
        <translation>Solstício de junho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep Equinox</source>
        <translation>Equinócio de setembro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec Solstice</source>
        <translation>Solstício de dezembro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Moon</source>
        <translation>Lua nova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Qtr Moon</source>
        <translation>Quarto crescente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Moon</source>
        <translation>Lua cheia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Qtr Moon</source>
        <translation>Quarto minguante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>Março</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Maio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>Junho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>Julho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>Dezembro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <translation>seg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <translation>ter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>qua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <translation>qui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>sex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last Day</source>
        <translation>Último dia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Sunday</source>
        <translation>1º domingo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Monday</source>
        <translation>1ª segunda-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Tuesday</source>
        <translation>1ª terça-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Wednesday</source>
        <translation>1ª quarta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Thursday</source>
        <translation>1ª quinta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Friday</source>
        <translation>1ª sexta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Saturday</source>
        <translation>1º sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Sunday</source>
        <translation>2º domingo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Monday</source>
        <translation>2ª segunda-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Tuesday</source>
        <translation>2ª terça-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Wednesday</source>
        <translation>2ª quarta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Thursday</source>
        <translation>2ª quinta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Friday</source>
        <translation>2ª sexta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Saturday</source>
        <translation>2º sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Sunday</source>
        <translation>3º domingo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Monday</source>
        <translation>3ª segunda-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Tuesday</source>
        <translation>3ª terça-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Wednesday</source>
        <translation>3ª quarta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Thursday</source>
        <translation>3ª quinta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Friday</source>
        <translation>3ª sexta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd Saturday</source>
        <translation>3º sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Sunday</source>
        <translation>4º domingo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Monday</source>
        <translation>4ª segunda-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Tuesday</source>
        <translation>4ª terça-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Wednesday</source>
        <translation>4ª quarta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Thursday</source>
        <translation>4ª quinta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Friday</source>
        <translation>4ª sexta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4th Saturday</source>
        <translation>4º sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Sunday</source>
        <translation>Último domingo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Monday</source>
        <translation>Última segunda-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Tuesday</source>
        <translation>Última terça-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Wednesday</source>
        <translation>Última quarta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Thursday</source>
        <translation>Última quinta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Friday</source>
        <translation>Última sexta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Saturday</source>
        <translation>Último sábado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No change</source>
        <translation>Sem alteração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC clock</source>
        <translation>Data do sistema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daily</source>
        <translation>Diário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misc</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>equal to</source>
        <translation>igual a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not equal to</source>
        <translation>diferente de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>greater than</source>
        <translation>maior que</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>greater than or equal to</source>
        <translation>maior ou igual a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than</source>
        <translation>menor que</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than or equal to</source>
        <translation>menor ou igual a</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picklist</source>
        <translation>Lista de seleção</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <location filename="../src/output/CalendarFolder.cpp" line="+101"/>
        <source>Category: %1</source>
        <extracomment>A group of calendars in the browser; %1 is the category or author they share.</extracomment>
        <translation>Categoria: %1</translation>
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
        <translation>[nenhum]</translation>
    </message>
    <message>
        <location filename="../src/output/ExportRun.cpp" line="+50"/>
        <source>%1 jobs would hold %2 pages of %3 x %4 pixels at once, more than the %5 MB of memory a run may take: %6 jobs are used</source>
        <translation>%1 tarefas conteriam ao mesmo tempo %2 páginas de %3 x %4 pixels, mais que os %5 MB de memória que uma execução pode usar: são usadas %6 tarefas</translation>
    </message>
    <message>
        <location filename="../src/output/ImageExport.cpp" line="+45"/>
        <source>true</source>
        <extracomment>A colour depth of exported images: full colour.</extracomment>
        <translation>cores reais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b&amp;&amp;w</source>
        <extracomment>A colour depth of exported images: black and white. &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;.</extracomment>
        <translation>p&amp;&amp;b</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>grayscale</source>
        <extracomment>A colour depth of exported images: shades of grey.</extracomment>
        <translation>tons de cinza</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 images (*.%2)</source>
        <extracomment>A file dialog filter: %1 is the format&apos;s name, %2 its extension. Keep the pattern in parentheses unchanged.</extracomment>
        <translation>Imagens %1 (*.%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The page cannot be resampled to %1 x %2 pixels.</source>
        <translation>Não é possível reamostrar a página para %1 x %2 pixels.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>There is not enough memory for the %1 x %2 page.</source>
        <translation>Não há memória suficiente para a página de %1 x %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error saving image to %1</source>
        <translation>Erro ao salvar a imagem em %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 x %2 image saved to %3</source>
        <translation>Imagem de %1 x %2 salva em %3</translation>
    </message>
    <message>
        <location filename="../src/output/ImageWriters.cpp" line="+52"/>
        <source>The %1 x %2 image cannot be written as %3.</source>
        <translation>Não é possível gravar a imagem de %1 x %2 como %3.</translation>
    </message>
    <message>
        <location filename="../src/output/PageGeometry.cpp" line="+28"/>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An image of %1 has no pixels: width and height must be at least 1.</source>
        <translation>Uma imagem de %1 não tem pixels: a largura e a altura devem ser de pelo menos 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An image of %1 exceeds the limit of %2 pixels a side.</source>
        <translation>Uma imagem de %1 ultrapassa o limite de %2 pixels por lado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An image of %1 exceeds the limit of %2 pixels in all.</source>
        <translation>Uma imagem de %1 ultrapassa o limite de %2 pixels no total.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Negative values not allowed</source>
        <translation>Não são permitidos valores negativos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drawing width and height must be from 10 to 32000 pixels</source>
        <translation>A largura e a altura do desenho devem estar entre 10 e 32000 pixels</translation>
    </message>
    <message>
        <location filename="../src/output/PreviewLayout.cpp" line="+13"/>
        <source>Fit</source>
        <extracomment>The zoom that fits the whole page into the preview.</extracomment>
        <translation>Ajustar</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+4"/>
        <source>[margin]</source>
        <extracomment>The mouse is over the page&apos;s margin, outside the drawing area.</extracomment>
        <translation>[margem]</translation>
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
        <translation>Arquivo de imagem (%1 x %2)</translation>
    </message>
    <message>
        <location filename="../src/output/Printer.cpp" line="+66"/>
        <source>Minimum left margin for current paper is %1</source>
        <translation>A margem esquerda mínima para o papel atual é %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum right margin for current paper is %1</source>
        <translation>A margem direita mínima para o papel atual é %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum top margin for current paper is %1</source>
        <translation>A margem superior mínima para o papel atual é %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum bottom margin for current paper is %1</source>
        <translation>A margem inferior mínima para o papel atual é %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Drawing width and height must be greater than 0 pixels</source>
        <translation>A largura e a altura do desenho devem ser maiores que 0 pixels</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <location filename="../src/output/PrintRun.cpp" line="+45"/>
        <source>[Page %1 of %2, copy %3 of %4]</source>
        <extracomment>The status text while printing; %1 and %2 count pages, %3 and %4 copies.</extracomment>
        <translation>[Página %1 de %2, cópia %3 de %4]</translation>
    </message>
    <message>
        <location filename="../src/output/Resample.cpp" line="+79"/>
        <source>Source bitmap too small</source>
        <translation>Bitmap de origem pequeno demais</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <location line="+4"/>
        <source>Destination bitmap size not allowed</source>
        <translation>Tamanho do bitmap de destino não permitido</translation>
    </message>
    <message>
        <location filename="../src/output/Thumbnail.cpp" line="+32"/>
        <source>Current calendar is untitled. Select File/Save before creating thumbnail.</source>
        <translation>O calendário atual não tem título. Escolha Arquivo/Salvar antes de criar a miniatura.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It is the calendar file %1 itself.</source>
        <translation>É o próprio arquivo de calendário %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page could not be drawn.</source>
        <translation>Não foi possível desenhar a página.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The thumbnail could not be written.</source>
        <translation>Não foi possível gravar a miniatura.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error creating thumbnail: %1</source>
        <translation>Erro ao criar a miniatura: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thumbnail image saved to %1</source>
        <translation>Miniatura salva em %1</translation>
    </message>
    <message>
        <location filename="../src/output/ThumbnailCache.cpp" line="+92"/>
        <source>There is no file or picture to keep.</source>
        <translation>Não há arquivo nem imagem para guardar.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
</context>
<context>
    <name>ParamEditing</name>
    <message>
        <location filename="../src/ui/common/ParamEditing.cpp" line="+53"/>
        <source>Unknown type: %1</source>
        <translation>Tipo desconhecido: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select Image File</source>
        <translation>Selecionar arquivo de imagem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Images (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Bitmap Images (*.bmp)|*.bmp|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Images (*.png)|*.png</source>
        <extracomment>Keep the pattern in parentheses unchanged. Keep the patterns after each | unchanged too.</extracomment>
        <translation>Todas as imagens (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Imagens bitmap (*.bmp)|*.bmp|Imagens GIF (*.gif)|*.gif|Imagens JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Imagens PNG (*.png)|*.png</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1: &quot;%2&quot; is no colour. Write it as red.green.blue (0 to 255 each), as #rrggbb or as a colour name.</source>
        <translation>%1: &quot;%2&quot; não é uma cor. Escreva-a como vermelho.verde.azul (de 0 a 255 cada), como #rrggbb ou como um nome de cor.</translation>
    </message>
</context>
<context>
    <name>PreferencesEdit</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesEdit.cpp" line="+98"/>
        <source>Custom entry for %1 is blank</source>
        <translation>A entrada personalizada de %1 está em branco</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Select Calendar Files Folder</source>
        <translation>Selecionar pasta de arquivos de calendário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Event Files Folder</source>
        <translation>Selecionar pasta de arquivos de eventos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Image Files Folder</source>
        <translation>Selecionar pasta de arquivos de imagem</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <location filename="../src/print/QtPrinter.cpp" line="+219"/>
        <source>Qt could not write the PDF file.</source>
        <translation>O Qt não conseguiu gravar o arquivo PDF.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <location filename="../src/render/ImageCache.cpp" line="+123"/>
        <location line="+14"/>
        <source>not enough memory for the picture %1 (%2 x %3)</source>
        <translation>memória insuficiente para a imagem %1 (%2 x %3)</translation>
    </message>
    <message>
        <location filename="../src/render/Renderers.cpp" line="+227"/>
        <source>Error loading bitmap: %1</source>
        <translation>Erro ao carregar o bitmap: %1</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <location filename="../src/script/ItemDialogRules.cpp" line="+150"/>
        <source>No target label specified</source>
        <translation>Nenhum rótulo de destino indicado</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Unknown type: %1</source>
        <translation>Tipo desconhecido: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No Result variable specified</source>
        <translation>Nenhuma variável Result indicada</translation>
    </message>
    <message>
        <location filename="../src/script/Jump.cpp" line="+49"/>
        <source>Jump target %1 not found</source>
        <translation>Destino do salto %1 não encontrado</translation>
    </message>
    <message>
        <location filename="../src/script/ParamAccess.cpp" line="+191"/>
        <source>The variables would hold more than %1 MB of text together</source>
        <translation>As variáveis conteriam juntas mais de %1 MB de texto</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error in Script item %1</source>
        <extracomment>The first line of a script error; %1 is the item&apos;s position in the Script section.</extracomment>
        <translation>Erro no item %1 da seção Script</translation>
    </message>
    <message>
        <location filename="../src/script/ScriptRunner.cpp" line="+67"/>
        <source>Maximum jump count exceeded: %1</source>
        <translation>Número máximo de saltos excedido: %1</translation>
    </message>
</context>
<context>
    <name>Sync</name>
    <message>
        <location filename="../src/sync/CalendarFetch.cpp" line="+84"/>
        <source>The server&apos;s answer is not an iCalendar file.</source>
        <translation>A resposta do servidor não é um arquivo iCalendar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s answer is not an iCalendar file (it is %1).</source>
        <translation>A resposta do servidor não é um arquivo iCalendar (é %1).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server refused the user name or password (HTTP 401).</source>
        <translation>O servidor recusou o nome de usuário ou a senha (HTTP 401).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server asks for a user name and password (HTTP 401).</source>
        <translation>O servidor pede um nome de usuário e uma senha (HTTP 401).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server refuses access to this calendar (HTTP 403).</source>
        <translation>O servidor recusa o acesso a este calendário (HTTP 403).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server has no calendar at this address (HTTP 404).</source>
        <translation>O servidor não tem nenhum calendário neste endereço (HTTP 404).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server answered HTTP %1.</source>
        <translation>O servidor respondeu HTTP %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server answered HTTP %1 %2.</source>
        <translation>O servidor respondeu HTTP %1 %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The server cannot be reached: it refused the connection.</source>
        <translation>Não é possível acessar o servidor: ele recusou a conexão.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server cannot be reached: its name is not known.</source>
        <translation>Não é possível acessar o servidor: o nome dele é desconhecido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer within %1 seconds.</source>
        <translation>O servidor não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server closed the connection.</source>
        <translation>O servidor fechou a conexão.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no network connection.</source>
        <translation>Não há conexão de rede.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>It is not the address of an online calendar (https://, http:// or webcal://).</source>
        <translation>Não é o endereço de um calendário online (https://, http:// ou webcal://).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address holds a password; give the password on its own instead.</source>
        <translation>O endereço contém uma senha; informe a senha separadamente.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The user name and password are sent only over https, and this address is http.</source>
        <translation>O nome de usuário e a senha só são enviados por https, e este endereço é http.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The certificate file %1 cannot be read. %2</source>
        <translation>Não é possível ler o arquivo de certificado %1. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The certificate file %1 holds no PEM certificate.</source>
        <translation>O arquivo de certificado %1 não contém nenhum certificado PEM.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>A resposta do servidor é maior que %1 MB.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The server&apos;s certificate is not trusted: %1.</source>
        <translation>O certificado do servidor não é confiável: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The server redirected more than %1 times.</source>
        <translation>O servidor redirecionou mais de %1 vezes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server redirected to an address that is not http(s).</source>
        <translation>O servidor redirecionou para um endereço que não é http(s).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server redirected from https to plain http.</source>
        <translation>O servidor redirecionou de https para http simples.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The server&apos;s answer is not a CalDAV list of events.</source>
        <translation>A resposta do servidor não é uma lista de eventos CalDAV.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server sent an event that is not iCalendar.</source>
        <translation>O servidor enviou um evento que não é iCalendar.</translation>
    </message>
    <message>
        <location filename="../src/sync/Keyring.cpp" line="+18"/>
        <source>The system keyring cannot be used: %1</source>
        <translation>Não é possível usar o chaveiro do sistema: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/SubscriptionSync.cpp" line="+22"/>
        <source>Error synchronising %1</source>
        <translation>Erro ao sincronizar %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The event file %1 cannot be written. %2</source>
        <translation>Não é possível gravar o arquivo de eventos %1. %2</translation>
    </message>
</context>
<context>
    <name>dw::AboutDialog</name>
    <message>
        <location filename="../src/ui/help/AboutDialog.cpp" line="+17"/>
        <source>About Datewright</source>
        <translation>Sobre o Datewright</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>dw::CalendarBrowser</name>
    <message>
        <location filename="../src/ui/browser/CalendarBrowser.cpp" line="+57"/>
        <source>Open Calendar</source>
        <translation>Abrir calendário</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rename Calendar</source>
        <translation>Renomear calendário</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New file name</source>
        <translation>Novo nome do arquivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Locate Default Folder</source>
        <translation>Localizar pasta padrão</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Sort by:</source>
        <extracomment>The leading space keeps the caption off the edge.</extracomment>
        <translation> Ordenar por:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calendar files (*.dw2)</source>
        <extracomment>Keep the pattern in parentheses unchanged.</extracomment>
        <translation>Arquivos de calendário (*.dw2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calendar files</source>
        <translation>Arquivos de calendário</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Open</source>
        <extracomment>Menu command: open the chosen calendar.</extracomment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>No calendars found in current folder. Would you like to locate the default calendar folder?</source>
        <translation>Nenhum calendário encontrado na pasta atual. Deseja localizar a pasta padrão de calendários?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Filename must contain &quot;.dw2&quot; file extension</source>
        <translation>O nome do arquivo deve ter a extensão &quot;.dw2&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error renaming %1 to %2</source>
        <translation>Erro ao renomear %1 para %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete %1?</source>
        <extracomment>%1 is the calendar&apos;s file name.</extracomment>
        <translation>Excluir %1?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error deleting %1</source>
        <translation>Erro ao excluir %1</translation>
    </message>
</context>
<context>
    <name>dw::CalendarListModel</name>
    <message>
        <location filename="../src/ui/browser/CalendarListModel.cpp" line="+56"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Categoria</translation>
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
        <translation>Dados</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remark</source>
        <translation>Observação</translation>
    </message>
</context>
<context>
    <name>dw::DateBar</name>
    <message>
        <location filename="../src/ui/mainwindow/DateBar.cpp" line="+43"/>
        <source>Next day</source>
        <translation>Próximo dia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous day</source>
        <translation>Dia anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next year</source>
        <translation>Próximo ano</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Day</source>
        <extracomment>Accessible name of the date bar&apos;s day of the month field.</extracomment>
        <translation>Dia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Ano</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>The day of the month the date preset sets.</extracomment>
        <translation>Dia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Observação</translation>
    </message>
</context>
<context>
    <name>dw::EditorPage</name>
    <message>
        <location filename="../src/ui/editor/EditorPage.cpp" line="+30"/>
        <source>Calendar tree</source>
        <translation>Árvore do calendário</translation>
    </message>
</context>
<context>
    <name>dw::EventDialog</name>
    <message>
        <location filename="../src/ui/events/EventDialog.cpp" line="+82"/>
        <source>Add Event</source>
        <translation>Adicionar evento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Event</source>
        <translation>Copiar evento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Every</source>
        <translation>A cada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Display day list</source>
        <translation>Mostrar lista de dias</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Weekdays</source>
        <translation>Dias da semana</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show available colors</source>
        <translation>Mostrar as cores disponíveis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set to today&apos;s date</source>
        <translation>Usar a data de hoje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set to start date</source>
        <translation>Usar a data de início</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for image</source>
        <translation>Procurar imagem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event caption</source>
        <translation>Título do evento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color (leave blank for default)</source>
        <translation>Cor (deixe em branco para a padrão)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timed event?</source>
        <translation>Evento com horário?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date (yyyy-mm-dd)</source>
        <translation>Data de início (aaaa-mm-dd)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date (yyyy-mm-dd)</source>
        <translation>Data de término (aaaa-mm-dd)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop time</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recurring event?</source>
        <translation>Evento recorrente?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <source>Day</source>
        <extracomment>The day of the month (or the weekday) an event falls on.</extracomment>
        <translation>Dia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+304"/>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location line="-303"/>
        <source>Start date</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop date</source>
        <translation>Data de término</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Image file</source>
        <translation>Arquivo de imagem</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>Next dates: none while the event is incomplete</source>
        <translation>Próximas datas: nenhuma enquanto o evento estiver incompleto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next dates: none from %1 on</source>
        <translation>Próximas datas: nenhuma a partir de %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next dates: %1</source>
        <extracomment>%1 is a list of dates such as &quot;Mon 2025-03-03, Mon 2025-03-10&quot;.</extracomment>
        <translation>Próximas datas: %1</translation>
    </message>
</context>
<context>
    <name>dw::EventFileSelectionDialog</name>
    <message>
        <location filename="../src/ui/events/EventFileSelectionDialog.cpp" line="+57"/>
        <source>Select Event Files</source>
        <translation>Selecionar arquivos de eventos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look &amp;in:</source>
        <translation>&amp;Examinar:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up one level</source>
        <translation>Um nível acima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locate default folder</source>
        <translation>Localizar pasta padrão</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add to list</source>
        <translation>Adicionar à lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of &amp;type:</source>
        <translation>Arquivos do &amp;tipo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Files (*.ev2)</source>
        <extracomment>Keep the pattern in parentheses unchanged.</extracomment>
        <translation>Arquivos de eventos (*.ev2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Event list</source>
        <translation>Lista de eventos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>dw::EventsEditor</name>
    <message>
        <location filename="../src/ui/events/EventsEditor.cpp" line="+53"/>
        <source>Event files (*.ev2)|*.ev2|All files (*.*)|*.*</source>
        <extracomment>Keep the pattern in parentheses unchanged. Keep the patterns after each | unchanged too.</extracomment>
        <translation>Arquivos de eventos (*.ev2)|*.ev2|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Save Event File</source>
        <translation>Salvar arquivo de eventos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events files (*.ev2)|*.ev2|All files (*.*)|*.*</source>
        <translation>Arquivos de eventos (*.ev2)|*.ev2|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Insert</source>
        <translation>&amp;Inserir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Event file...</source>
        <translation>Arquivo de &amp;eventos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlook CSV file...</source>
        <translation>Arquivo CSV do Outlook...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;iCalendar file...</source>
        <translation>Arquivo &amp;iCalendar...</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;as...</source>
        <translation>Salvar c&amp;omo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ex&amp;port</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Su&amp;bscribe to online calendar...</source>
        <translation>Assinar calen&amp;dário online...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscrip&amp;tions...</source>
        <translation>Assina&amp;turas...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;dit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step undone, such as &quot;Add event&quot;.</extracomment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step redone, such as &quot;Add event&quot;.</extracomment>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Event</source>
        <translation>E&amp;vento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy...</source>
        <translation>&amp;Copiar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete...</source>
        <translation>E&amp;xcluir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sort column</source>
        <translation>&amp;Ordenar coluna</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Event help</source>
        <translation>Ajuda de &amp;eventos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open</source>
        <extracomment>Tool-bar caption: open a file.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an event file</source>
        <translation>Abrir um arquivo de eventos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import an Outlook CSV file or an iCalendar file</source>
        <translation>Importar um arquivo CSV do Outlook ou um arquivo iCalendar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save event file</source>
        <translation>Salvar arquivo de eventos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a new event</source>
        <translation>Adicionar um novo evento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit selected event</source>
        <translation>Editar o evento selecionado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>   Delete   </source>
        <extracomment>The spaces widen the button; keep them around the word.</extracomment>
        <translation>   Excluir   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected event</source>
        <translation>Excluir o evento selecionado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display help file</source>
        <translation>Mostrar a ajuda</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Event Color</source>
        <translation>Cor do evento</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Open event file</source>
        <translation>Abrir arquivo de eventos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Insert event file into current list</source>
        <translation>Inserir arquivo de eventos na lista atual</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert event file</source>
        <translation>Inserir arquivo de eventos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events added to list: %1</source>
        <translation>Eventos adicionados à lista: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+19"/>
        <source>Import Outlook CSV file</source>
        <translation>Importar arquivo CSV do Outlook</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Comma Separated Values files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation>Arquivos de valores separados por vírgula (*.csv)|*.csv|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Importing appointments...</source>
        <translation>Importando compromissos...</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+18"/>
        <source>Import iCalendar file</source>
        <translation>Importar arquivo iCalendar</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+28"/>
        <source>iCalendar files (*.ics)|*.ics|All files (*.*)|*.*</source>
        <translation>Arquivos iCalendar (*.ics)|*.ics|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Importing events...</source>
        <translation>Importando eventos...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export iCalendar file</source>
        <translation>Exportar arquivo iCalendar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exporting events...</source>
        <translation>Exportando eventos...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Another subscription keeps the event file %1</source>
        <translation>Outra assinatura já usa o arquivo de eventos %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No event selected</source>
        <translation>Nenhum evento selecionado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add event</source>
        <translation>Adicionar evento</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy event</source>
        <translation>Copiar evento</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edit event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1<byte value="xd"/><byte value="xd"/>Delete selected event?</source>
        <extracomment>%1 is the event&apos;s caption.</extracomment>
        <translation>%1<byte value="xd"/><byte value="xd"/>Excluir o evento selecionado?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete event</source>
        <translation>Excluir evento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No column selected</source>
        <translation>Nenhuma coluna selecionada</translation>
    </message>
    <message>
        <location filename="../src/ui/events/EventsEditor.h" line="+53"/>
        <source>Events Editor</source>
        <translation>Editor de eventos</translation>
    </message>
</context>
<context>
    <name>dw::ExportDialog</name>
    <message>
        <location filename="../src/ui/output/ExportDialog.cpp" line="+35"/>
        <source>Export to image file</source>
        <translation>Exportar para arquivo de imagem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File format</source>
        <translation>Formato do arquivo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Color depth</source>
        <translation>Profundidade de cor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Jpg quality</source>
        <translation>Qualidade JPG</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Thumbnail size (resampled from full size)</source>
        <translation>Tamanho da miniatura (reamostrada do tamanho total)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep aspect ratio</source>
        <translation>Manter proporção</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set full size</source>
        <translation>Usar tamanho total</translation>
    </message>
</context>
<context>
    <name>dw::ExportImageSettingsDialog</name>
    <message>
        <location filename="../src/ui/output/ExportImageSettingsDialog.cpp" line="+24"/>
        <source>Image width:</source>
        <translation>Largura da imagem:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height:</source>
        <translation>Altura da imagem:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin:</source>
        <translation>Margem esquerda:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right margin:</source>
        <translation>Margem direita:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top margin:</source>
        <translation>Margem superior:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom margin:</source>
        <translation>Margem inferior:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export Image Settings</source>
        <translation>Configurações da imagem de exportação</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drawing width:</source>
        <translation>Largura do desenho:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drawing height:</source>
        <translation>Altura do desenho:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose background color</source>
        <translation>Escolher a cor de fundo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remark:</source>
        <translation>Observação:</translation>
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
        <translation>Parâmetro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value / Variable</source>
        <translation>Valor / Variável</translation>
    </message>
</context>
<context>
    <name>dw::FunctionTree</name>
    <message>
        <location filename="../src/ui/itemdialogs/FunctionValueDelegate.cpp" line="+175"/>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
</context>
<context>
    <name>dw::FunctionValueDelegate</name>
    <message>
        <location line="-89"/>
        <location line="+1"/>
        <source>Show variable list</source>
        <translation>Mostrar a lista de variáveis</translation>
    </message>
</context>
<context>
    <name>dw::HelpWindow</name>
    <message>
        <location filename="../src/ui/help/HelpWindow.cpp" line="+170"/>
        <source>Datewright Help</source>
        <translation>Ajuda do Datewright</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Contents</source>
        <extracomment>Tool bar button: the help&apos;s table of contents.</extracomment>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Categoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Observação</translation>
    </message>
</context>
<context>
    <name>dw::JumpDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/JumpDialog.cpp" line="+23"/>
        <source>Conditional jump</source>
        <translation>Salto condicional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Condição</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare as numbers</source>
        <translation>Comparar como números</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare as strings</source>
        <translation>Comparar como texto</translation>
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
        <translation>Saltar para o rótulo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Observação</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First variable/value</source>
        <translation>Primeira variável/valor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test</source>
        <extracomment>The comparison of the two values (=, &lt;, &gt;, ...).</extracomment>
        <translation>Teste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second variable/value</source>
        <translation>Segunda variável/valor</translation>
    </message>
</context>
<context>
    <name>dw::LanguageNamesModel</name>
    <message>
        <location filename="../src/ui/preferences/LanguageNamesModel.cpp" line="+38"/>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>dw::LocalVariableDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/VariableDialogs.cpp" line="+225"/>
        <source>Local Variable</source>
        <translation>Variável local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable name</source>
        <translation>Nome da variável</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default value</source>
        <translation>Valor padrão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark</source>
        <translation>Observação</translation>
    </message>
</context>
<context>
    <name>dw::MainActions</name>
    <message>
        <location filename="../src/ui/mainwindow/MainActions.cpp" line="+37"/>
        <source>I&amp;nformation default...</source>
        <extracomment>Add menu: a Defaults item of that type (its name as files write it).</extracomment>
        <translation>Padrão I&amp;nformation...</translation>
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
        <translation>Adicionar a opção Information à seção Defaults</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Printer default...</source>
        <translation>Padrão &amp;Printer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add printer option to Defaults section</source>
        <translation>Adicionar a opção Printer à seção Defaults</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport image default...</source>
        <translation>Padrão E&amp;xportImage...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+125"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Add export image option to Defaults section</source>
        <translation>Adicionar a opção ExportImage à seção Defaults</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;DateSet default...</source>
        <translation>Padrão &amp;DateSet...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DateSet</source>
        <translation>DateSet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add date adjustment to Defaults section</source>
        <translation>Adicionar um ajuste de data à seção Defaults</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;User variable...</source>
        <translation>Variável do &amp;usuário...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User</source>
        <extracomment>Side bar caption of the button that adds a user variable; keep it short.</extracomment>
        <translation>Usuário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new user variable</source>
        <translation>Adicionar uma nova variável do usuário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local &amp;variable...</source>
        <translation>&amp;Variável local...</translation>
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
        <translation>Adicionar uma nova variável local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Jump...</source>
        <translation>&amp;Jump...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Jump command to Script section</source>
        <translation>Adicionar o comando Jump à seção Script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Function...</source>
        <translation>&amp;Function...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function</source>
        <translation>Função</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Function to Script section</source>
        <translation>Adicionar Function à seção Script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Text...</source>
        <translation>&amp;Text...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Text component to Script section</source>
        <translation>Adicionar o componente Text à seção Script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Image...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Image component to Script section</source>
        <translation>Adicionar o componente Image à seção Script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Line...</source>
        <translation>&amp;Line...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Line component to Script section</source>
        <translation>Adicionar o componente Line à seção Script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Rectangle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rect</source>
        <translation>Retâng.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Rectangle component to Script section</source>
        <translation>Adicionar o componente Rectangle à seção Script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ellipse...</source>
        <translation>&amp;Ellipse...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Ellipse component to Script section</source>
        <translation>Adicionar o componente Ellipse à seção Script</translation>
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
        <translation>Horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Hourly calendar to Script section</source>
        <translation>Adicionar um calendário por horas à seção Script</translation>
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
        <translation>Dias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Daily calendar to Script section</source>
        <translation>Adicionar um calendário diário à seção Script</translation>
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
        <translation>Semanas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Weekly calendar to Script section</source>
        <translation>Adicionar um calendário semanal à seção Script</translation>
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
        <translation>Mês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Monthly calendar to Script section</source>
        <translation>Adicionar um calendário mensal à seção Script</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Yearly calendar to Script section</source>
        <translation>Adicionar um calendário anual à seção Script</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open...</source>
        <extracomment>Tool bar captions here are verbs (open a file, save it, print, export).</extracomment>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a calendar file</source>
        <translation>Abrir um arquivo de calendário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save calendar</source>
        <translation>Salvar calendário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;as...</source>
        <translation>Salvar c&amp;omo...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Update thumbnail</source>
        <translation>Atualizar &amp;miniatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print calendar</source>
        <translation>Imprimir calendário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export calendar to image file</source>
        <translation>Exportar calendário para arquivo de imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;vents...</source>
        <translation>E&amp;ventos...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events editor</source>
        <translation>Editor de eventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;ferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pref</source>
        <extracomment>Tool bar caption for Preferences; keep it short.</extracomment>
        <translation>Pref.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User preferences</source>
        <translation>Preferências do usuário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset default options</source>
        <translation>Redefinir opções pa&amp;drão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear list</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Printer</source>
        <comment>preview mode</comment>
        <extracomment>Preview mode: the page as the printer prints it.</extracomment>
        <translation>&amp;Impressora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export file</source>
        <comment>preview mode</comment>
        <extracomment>Preview mode: the page as an exported image file.</extracomment>
        <translation>Arquivo de &amp;exportação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Off</source>
        <extracomment>Preview mode: no preview.</extracomment>
        <translation>&amp;Desativada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Printer...</source>
        <translation>&amp;Impressora...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export file...</source>
        <translation>Arquivo de &amp;exportação...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Portrait</source>
        <translation>&amp;Retrato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Landscape</source>
        <translation>&amp;Paisagem</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Display &amp;margins</source>
        <translation>Exibir &amp;margens</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show page margins</source>
        <translation>Mostrar as margens da página</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move &amp;up</source>
        <extracomment>Side bar caption: moves the selected item up.</extracomment>
        <translation>Mover para c&amp;ima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move selected item up</source>
        <translation>Mover o item selecionado para cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mo&amp;ve down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selected item down</source>
        <translation>Mover o item selecionado para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy selected item</source>
        <translation>Copiar o item selecionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected item</source>
        <translation>Excluir o item selecionado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fit</source>
        <extracomment>Zoom: the whole page fits the preview.</extracomment>
        <translation>Ajustar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Contents</source>
        <extracomment>Help menu: the help&apos;s table of contents.</extracomment>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display help file</source>
        <translation>Mostrar a ajuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Version check...</source>
        <translation>&amp;Verificar versão...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Web site...</source>
        <translation>&amp;Site na web...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>S&amp;obre...</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Recen&amp;t</source>
        <translation>Abrir recen&amp;te</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Canvas</source>
        <translation>&amp;Tela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preview</source>
        <translation>&amp;Visualização</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setup</source>
        <translation>&amp;Configuração</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Orientation</source>
        <translation>&amp;Orientação</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Add</source>
        <translation>A&amp;dicionar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>  Preview  </source>
        <extracomment>Tool bar caption; the spaces widen the button.</extracomment>
        <translation>  Visualizar  </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set preview mode</source>
        <translation>Definir o modo de visualização</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Printer</source>
        <extracomment>Tool bar&apos;s Setup menu: the printer&apos;s settings.</extracomment>
        <translation>&amp;Impressora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export image</source>
        <translation>Imagem de &amp;exportação</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer / Export settings</source>
        <translation>Configurações de impressora / exportação</translation>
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
        <translation>Definir a orientação Retrato / Paisagem</translation>
    </message>
</context>
<context>
    <name>dw::MainWindow</name>
    <message>
        <location filename="../src/ui/mainwindow/MainWindow.cpp" line="+72"/>
        <source>Datewright files (*.dw2)|*.dw2|All files (*.*)|*.*</source>
        <extracomment>Translate only the descriptions; keep the patterns in parentheses, the patterns after each | and the | separators unchanged.</extracomment>
        <translation>Arquivos do Datewright (*.dw2)|*.dw2|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save Calendar File</source>
        <translation>Salvar arquivo de calendário</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>U&amp;ndo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Options</source>
        <translation>Opções</translation>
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
        <translation>Não há opções disponíveis para o calendário atual</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset options for the current calendar to their default values?</source>
        <translation>Redefinir as opções do calendário atual para os valores padrão?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset default options</source>
        <extracomment>Name of the undo step.</extracomment>
        <translation>Redefinir opções padrão</translation>
    </message>
</context>
<context>
    <name>dw::OptionDelegate</name>
    <message>
        <location filename="../src/ui/editor/OptionDelegate.cpp" line="+63"/>
        <source>Unknown type: %1</source>
        <translation>Tipo desconhecido: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Option value</source>
        <translation>Valor da opção</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose</source>
        <extracomment>Accessible name of the button that opens a picker for the option&apos;s value.</extracomment>
        <translation>Escolher</translation>
    </message>
</context>
<context>
    <name>dw::OptionsPage</name>
    <message>
        <location filename="../src/ui/editor/OptionsPage.cpp" line="+33"/>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Color Sample</source>
        <translation>Amostra de cor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Font Sample 12345</source>
        <translation>Amostra de fonte 12345</translation>
    </message>
</context>
<context>
    <name>dw::OutputCommands</name>
    <message>
        <location filename="../src/ui/mainwindow/OutputCommands.cpp" line="+90"/>
        <source>Print to PDF file</source>
        <translation>Imprimir em arquivo PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files (*.pdf)|*.pdf</source>
        <extracomment>Translate only the description; keep the patterns and the | separator unchanged.</extracomment>
        <translation>Arquivos PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error printing to %1</source>
        <extracomment>%1 is the PDF file or the printer&apos;s name.</extracomment>
        <translation>Erro ao imprimir em %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save calendar image to file</source>
        <translation>Salvar imagem do calendário em arquivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writing the image...</source>
        <translation>Gravando a imagem...</translation>
    </message>
</context>
<context>
    <name>dw::ParamRowsModel</name>
    <message>
        <location filename="../src/ui/parameters/ParamRowsModel.cpp" line="+104"/>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>dw::ParameterEditor</name>
    <message>
        <location filename="../src/ui/parameters/ParameterEditor.cpp" line="+153"/>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Parameter type</source>
        <translation>Tipo de parâmetro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value preview</source>
        <translation>Visualização do valor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+7"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose value</source>
        <translation>Escolher valor</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Show variable list</source>
        <translation>Mostrar a lista de variáveis</translation>
    </message>
</context>
<context>
    <name>dw::PreferencesDialog</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesDialog.cpp" line="+93"/>
        <source>*.txt (text files)|*.txt|*.* (all files)|*.*</source>
        <extracomment>Translate only the descriptions in parentheses; keep the patterns and the | separators unchanged.</extracomment>
        <translation>*.txt (arquivos de texto)|*.txt|*.* (todos os arquivos)|*.*</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <extracomment>Tab of the month and weekday names the calendars print.</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Choose %1</source>
        <extracomment>Accessible name of the button that picks a colour; %1 is the colour&apos;s caption.</extracomment>
        <translation>Escolher %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor Section Color</source>
        <translation>Cor das seções do editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor Remark Color</source>
        <translation>Cor das observações do editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified Event Color</source>
        <translation>Cor dos eventos modificados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override individual event colors</source>
        <translation>Substituir as cores individuais dos eventos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Misc</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Auto load last calendar file</source>
        <translation>Abrir o último arquivo de calendário ao iniciar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto load last event file</source>
        <translation>Abrir o último arquivo de eventos ao iniciar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print TrueType fonts graphically</source>
        <translation>Imprimir fontes TrueType como gráficos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max script jumps:</source>
        <translation>Máx. de saltos no script:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Week starts on:</source>
        <translation>Início da semana:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Automatic</source>
        <extracomment>The interface language follows the system&apos;s languages.</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Interface language:</source>
        <translation>&amp;Idioma da interface:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes effect the next time Datewright starts.</source>
        <translation>Entra em vigor na próxima vez que o Datewright for iniciado.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Month and weekday names</source>
        <translation>Nomes dos meses e dos dias da semana</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Use</source>
        <extracomment>Which month and weekday names the calendars print.</extracomment>
        <translation>Usar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Custom to File</source>
        <translation>Salvar personalizado em arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Custom from File</source>
        <translation>Carregar personalizado de arquivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default folders</source>
        <translation>Pastas padrão</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calendar files</source>
        <translation>Arquivos de calendário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event files</source>
        <translation>Arquivos de eventos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image files</source>
        <translation>Arquivos de imagem</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Browse %1</source>
        <extracomment>Accessible name of a folder&apos;s Browse button; %1 is the kind of files.</extracomment>
        <translation>Procurar %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset %1</source>
        <extracomment>Accessible name of a folder&apos;s Reset button; %1 is the kind of files.</extracomment>
        <translation>Redefinir %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Save Custom Language Settings</source>
        <translation>Salvar configurações de idioma personalizado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load Custom Language Settings</source>
        <translation>Carregar configurações de idioma personalizado</translation>
    </message>
</context>
<context>
    <name>dw::PreviewArea</name>
    <message>
        <location filename="../src/ui/mainwindow/PreviewArea.cpp" line="+13"/>
        <source>Page preview</source>
        <translation>Visualização da página</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>** Canvas/Preview is off **</source>
        <translation>** Tela/Visualização desativada **</translation>
    </message>
</context>
<context>
    <name>dw::PrintRangeDialog</name>
    <message>
        <location filename="../src/ui/output/PrintRangeDialog.cpp" line="+38"/>
        <source>Print Calendar</source>
        <translation>Imprimir calendário</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <extracomment>Print increment: one day per page.</extracomment>
        <translation>Dia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Step:</source>
        <translation>Passo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collate</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Printer:</source>
        <translation>&amp;Impressora:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages:</source>
        <translation>Páginas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies:</source>
        <translation>Cópias:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>dw::PrintStatusWindow</name>
    <message>
        <location filename="../src/ui/output/PrintStatusWindow.cpp" line="+17"/>
        <source>Printing...</source>
        <translation>Imprimindo...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dw::PrinterDefaultDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterDefaultDialog.cpp" line="+45"/>
        <source>Default Printer Settings</source>
        <translation>Configurações padrão da impressora</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Printer:</source>
        <translation>Impressora:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper size:</source>
        <translation>Tamanho do papel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper source:</source>
        <translation>Origem do papel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orientation:</source>
        <translation>Orientação:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remark:</source>
        <translation>Observação:</translation>
    </message>
</context>
<context>
    <name>dw::PrinterSettingsDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterSettingsDialog.cpp" line="+33"/>
        <source>Paper width:</source>
        <translation>Largura do papel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper height:</source>
        <translation>Altura do papel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin:</source>
        <translation>Margem esquerda:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right margin:</source>
        <translation>Margem direita:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top margin:</source>
        <translation>Margem superior:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom margin:</source>
        <translation>Margem inferior:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing width:</source>
        <translation>Largura do desenho:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing height:</source>
        <translation>Altura do desenho:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Printer Settings</source>
        <translation>Configurações da impressora</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dots</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inches</source>
        <translation>Polegadas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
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
        <translation>Resolução (dpi):</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Auto balance margins</source>
        <translation>Equilibrar margens automaticamente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>dw::PrinterSetupDialog</name>
    <message>
        <location filename="../src/ui/output/PrinterSetupDialog.cpp" line="+19"/>
        <source>Printer Setup</source>
        <translation>Configuração da impressora</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Printer:</source>
        <translation>Impressora:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionDialog</name>
    <message>
        <location filename="../src/ui/events/SubscriptionDialog.cpp" line="+33"/>
        <source>Subscribe to online calendar</source>
        <translation>Assinar calendário online</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>https://.../calendar.ics or .../dav/calendars/USER/NAME/</source>
        <extracomment>Two shapes of web address: translate &quot;or&quot; (and USER, NAME if you like).</extracomment>
        <translation>https://.../calendar.ics ou .../dav/calendars/USUÁRIO/NOME/</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last year to nine years ahead</source>
        <translation>Do ano passado até daqui a nove anos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name.ev2 (in the Events folder)</source>
        <extracomment>Keep &quot;.ev2&quot;: event files end in it.</extracomment>
        <translation>Nome.ev2 (na pasta Events)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;URL:</source>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;ser:</source>
        <translation>Usuá&amp;rio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;To:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Event file:</source>
        <translation>Arquivo de &amp;eventos:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>(unchanged)</source>
        <translation>(inalterada)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The URL cannot be used</source>
        <translation>Não é possível usar a URL</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter the name of the event file</source>
        <translation>Informe o nome do arquivo de eventos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The range ends before it starts</source>
        <translation>O período termina antes de começar</translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionListModel</name>
    <message>
        <location filename="../src/ui/events/SubscriptionListModel.cpp" line="+52"/>
        <source>never</source>
        <extracomment>Last sync: the calendar has not been synchronised yet.</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event file</source>
        <translation>Arquivo de eventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last sync</source>
        <translation>Última sincronização</translation>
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
        <translation>Calendário online</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password of %1 for %2:</source>
        <extracomment>%1 is the user name, %2 the calendar&apos;s web address.</extracomment>
        <translation>Senha de %1 para %2:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The password is kept for this session only. %1</source>
        <translation>A senha é guardada apenas nesta sessão. %1</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>Online calendars synchronised; %n failed</source>
        <translation>
            <numerusform>Calendários online sincronizados; %n falhou</numerusform>
            <numerusform>Calendários online sincronizados; %n falharam</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online calendars synchronised</source>
        <translation>Calendários online sincronizados</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not synchronised: no password</source>
        <translation>Não sincronizado: sem senha</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Synchronising %1 ...</source>
        <translation>Sincronizando %1 ...</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Unchanged</source>
        <translation>Sem alterações</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n events</source>
        <translation>
            <numerusform>%n evento</numerusform>
            <numerusform>%n eventos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dw::SubscriptionsWindow</name>
    <message>
        <location filename="../src/ui/events/SubscriptionsWindow.cpp" line="+21"/>
        <location line="+6"/>
        <source>Subscriptions</source>
        <translation>Assinaturas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Sync now</source>
        <translation>&amp;Sincronizar agora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No subscription selected</source>
        <translation>Nenhuma assinatura selecionada</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Remove the subscription? Its event file is kept.</source>
        <translation>Remover a assinatura? O arquivo de eventos dela é mantido.</translation>
    </message>
</context>
<context>
    <name>dw::ThumbnailGrid</name>
    <message>
        <location filename="../src/ui/browser/ThumbnailGrid.cpp" line="+92"/>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
</context>
<context>
    <name>dw::UserVariableDialog</name>
    <message>
        <location filename="../src/ui/itemdialogs/VariableDialogs.cpp" line="-180"/>
        <source>Choose %1</source>
        <extracomment>%1 is the field&apos;s caption, such as &quot;Default value&quot;.</extracomment>
        <translation>Escolher %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>User Variable</source>
        <translation>Variável do usuário</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <location line="+76"/>
        <source>Default value</source>
        <translation>Valor padrão</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+10"/>
        <location line="+75"/>
        <source>Current value</source>
        <translation>Valor atual</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Variable name</source>
        <translation>Nome da variável</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picklist values</source>
        <translation>Valores da lista de seleção</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remark</source>
        <translation>Observação</translation>
    </message>
</context>
<context>
    <name>dw::UserVariablesModel</name>
    <message>
        <location filename="../src/ui/editor/UserVariablesModel.cpp" line="+64"/>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Set %1</source>
        <extracomment>Name of the undo step that sets an option; %1 is the option&apos;s description.</extracomment>
        <translation>Definir %1</translation>
    </message>
</context>
<context>
    <name>dw::VariablePicker</name>
    <message>
        <location filename="../src/ui/parameters/VariableListModel.cpp" line="+14"/>
        <source>----- System Variables -----</source>
        <extracomment>A header line of the variable list; it must not begin with &quot;[&quot;.</extracomment>
        <translation>----- Variáveis do sistema -----</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>----- User Variables -----</source>
        <translation>----- Variáveis do usuário -----</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>----- Local Variables -----</source>
        <translation>----- Variáveis locais -----</translation>
    </message>
    <message>
        <location filename="../src/ui/parameters/VariablePicker.cpp" line="+17"/>
        <location line="+6"/>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dw::VersionCheckDialog</name>
    <message>
        <location filename="../src/ui/help/VersionCheckDialog.cpp" line="+56"/>
        <source>Error retrieving version info</source>
        <translation>Erro ao obter as informações de versão</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error accessing %1</source>
        <translation>Erro ao acessar %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version check</source>
        <translation>Verificação de versão</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+43"/>
        <source>Retrieving...</source>
        <translation>Obtendo...</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Your version:</source>
        <translation>Sua versão:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest version:</source>
        <translation>Versão mais recente:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade page:</source>
        <translation>Página de atualização:</translation>
    </message>
</context>
</TS>
