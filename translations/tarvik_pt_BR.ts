<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>tarvik</name>
    <message>
        <source>Allowable axial load of a pile from SPT blow counts by the Aoki-Velloso method.
Qt&apos;s standard window options (-style, -platform, -reverse, …) are accepted too.</source>
        <translation>Carga axial admissível de uma estaca a partir dos golpes do SPT pelo método Aoki-Velloso.
As opções de janela padrão do Qt (-style, -platform, -reverse, …) também são aceitas.</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Mostra a ajuda das opções da linha de comando.</translation>
    </message>
    <message>
        <source>A project (.tarvik), borehole CSV (.csv) or AGS4 (.ags) file to open in the capacity-by-depth window.</source>
        <translation>Um arquivo de projeto (.tarvik), de sondagens CSV (.csv) ou AGS4 (.ags) a abrir na janela de capacidade por profundidade.</translation>
    </message>
</context>
<context>
    <name>tarvik::DepthWindowLoader</name>
    <message>
        <source>The capacity-by-depth window could not be loaded from %1.
%2</source>
        <translation>Não foi possível carregar a janela de capacidade por profundidade de %1.
%2</translation>
    </message>
</context>
<context>
    <name>tarvik::Language</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>tarvik::MainWindow</name>
    <message>
        <source>Pile diagram</source>
        <translation>Desenho da estaca</translation>
    </message>
    <message>
        <source>Capacity by &amp;depth…</source>
        <translation>&amp;Capacidade por profundidade…</translation>
    </message>
    <message>
        <source>The inputs changed since the last Run; Run again (F5) to update.</source>
        <translation>Os dados mudaram desde o último Run; execute Run de novo (F5) para atualizar.</translation>
    </message>
    <message>
        <source>The user guide could not be opened in a browser.
It is at:
%1</source>
        <translation>Não foi possível abrir o guia do usuário em um navegador.
Ele está em:
%1</translation>
    </message>
</context>
<context>
    <name>tarvik::WholeFile</name>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>the file is larger than %1, the largest file Tarvik reads</source>
        <translation>o arquivo é maior que %1, o maior arquivo que o Tarvik lê</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nenhum nome de arquivo</translation>
    </message>
    <message>
        <source>the file is already open</source>
        <translation>o arquivo já está aberto</translation>
    </message>
    <message>
        <source>is a symbolic link to a file that does not exist</source>
        <translation>é um link simbólico para um arquivo que não existe</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>o arquivo não está aberto</translation>
    </message>
    <message>
        <source>the system accepted no more data</source>
        <translation>o sistema não aceitou mais dados</translation>
    </message>
    <message>
        <source>the file was written, but the folder could not be saved to the disk (%1)</source>
        <translation>o arquivo foi gravado, mas a pasta não pôde ser gravada no disco (%1)</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>is a pipe (FIFO), not a regular file</source>
        <translation>é um pipe (FIFO), não um arquivo comum</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>é um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation>é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>tarvik::cli::Options</name>
    <message>
        <source>--%1: %2 is not a number: write the decimal separator as a point (%3)</source>
        <translation>--%1: %2 não é um número: escreva o separador decimal como ponto (%3)</translation>
    </message>
    <message>
        <source>--%1: %2 is not a number (digits with at most one decimal point, e.g. 0.4)</source>
        <translation>--%1: %2 não é um número (algarismos com no máximo um ponto decimal, p. ex. 0.4)</translation>
    </message>
    <message>
        <source>--%1: %2 must be above 0</source>
        <translation>--%1: %2 deve ser maior que 0</translation>
    </message>
    <message>
        <source>--%1: %2 is none of %3</source>
        <translation>--%1: %2 não é nenhum destes: %3</translation>
    </message>
    <message>
        <source>--%1: %2 is not a language tarvik-cli speaks: en (English), pt_BR or pt (Portuguese), or system (the locale&apos;s)</source>
        <translation>--%1: %2 não é um idioma que o tarvik-cli fala: en (inglês), pt_BR ou pt (português) ou system (o do sistema)</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 aparece mais de uma vez</translation>
    </message>
    <message>
        <source>--diameter and --side do not go together: give one</source>
        <translation>--diameter e --side não vão juntos: dê um só</translation>
    </message>
    <message>
        <source>--perimeter and --area go together: give both</source>
        <translation>--perimeter e --area vão juntos: dê os dois</translation>
    </message>
    <message>
        <source>%1, or none</source>
        <translation>%1, ou none</translation>
    </message>
    <message>
        <source>--%1: %2 is not a whole number of metres from 0 to %3</source>
        <translation>--%1: %2 não é um número inteiro de metros de 0 a %3</translation>
    </message>
    <message>
        <source>--%1 goes with --%2: the hold depth is that of the recommended length for a target load</source>
        <translation>--%1 vai com --%2: é o trecho abaixo do comprimento recomendado em que a carga de projeto se mantém</translation>
    </message>
    <message>
        <source>--output needs a file name (without it the results go to standard output)</source>
        <translation>--output precisa de um nome de arquivo (sem ela, os resultados vão para a saída padrão)</translation>
    </message>
    <message>
        <source>--%1 gives the depths in the text and json output; the csv output has a row per tip depth</source>
        <translation>--%1 dá as profundidades nas saídas text e json; a saída csv tem uma linha por profundidade da ponta</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE</source>
        <translation>--format pdf precisa de --output ARQUIVO</translation>
    </message>
    <message>
        <source>--report-lang is the language of the PDF report: it goes with --format pdf (--lang sets that of the text output)</source>
        <translation>--report-lang é o idioma do relatório PDF: vai com --format pdf (--lang define o da saída em texto)</translation>
    </message>
    <message>
        <source>--show-log writes a text table and goes with no --format (--format json holds the layers as read, with the results)</source>
        <translation>--show-log escreve uma tabela de texto e não vai com --format (--format json traz as camadas como foram lidas, com os resultados)</translation>
    </message>
    <message>
        <source>--soil-map needs a file name</source>
        <translation>--soil-map precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>--boreholes chooses the boreholes of --site: give --site too</source>
        <translation>--boreholes escolhe as sondagens de --site: dê também --site</translation>
    </message>
    <message>
        <source>--boreholes needs borehole names, separated by commas</source>
        <translation>--boreholes precisa de nomes de sondagens, separados por vírgulas</translation>
    </message>
    <message>
        <source>no input file: give one or more FILEs, or - for standard input</source>
        <translation>nenhum arquivo de entrada: dê um ou mais ARQUIVOs, ou - para a entrada padrão</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>a entrada padrão (-) só pode ser lida uma vez</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between two file extensions</comment>
        <translation> ou </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of methods</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>value name</comment>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>M</source>
        <comment>value name: metres</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>M2</source>
        <comment>value name: square metres</comment>
        <translation>M2</translation>
    </message>
    <message>
        <source>KN</source>
        <comment>value name: kilonewtons</comment>
        <translation>KN</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>value name: a borehole&apos;s name</comment>
        <translation>NOME</translation>
    </message>
    <message>
        <source>LANG</source>
        <comment>value name: a language</comment>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Usage: tarvik-cli [options] %1...</source>
        <translation>Uso: tarvik-cli [opções] %1...</translation>
    </message>
    <message>
        <source>Allowable pile loads by depth for every borehole in the %1s, by the methods %2. A %1 of - reads standard input.</source>
        <translation>Cargas admissíveis de estacas por profundidade para todas as sondagens de cada %1, pelos métodos %2. Um %1 igual a - lê a entrada padrão.</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>format of every %1 (default: from the extension, %2, else from the contents)</source>
        <translation>formato de cada %1 (padrão: pela extensão, %2, senão pelo conteúdo)</translation>
    </message>
    <message>
        <source>Pile (required for CSV and AGS4 boreholes unless --show-log; overrides a project file):</source>
        <translation>Estaca (obrigatória para sondagens CSV e AGS4, exceto com --show-log; substitui a do arquivo de projeto):</translation>
    </message>
    <message>
        <source>pile type</source>
        <translation>tipo de estaca</translation>
    </message>
    <message>
        <source>circular section, diameter in m</source>
        <translation>seção circular, diâmetro em m</translation>
    </message>
    <message>
        <source>square section, side in m</source>
        <translation>seção quadrada, lado em m</translation>
    </message>
    <message>
        <source>shaft perimeter (m) and point area (m2); with --diameter or --side as well for precast&apos;s F1</source>
        <translation>perímetro do fuste (m) e área da ponta (m2); com --diameter ou --side também, para o F1 da estaca pré-moldada</translation>
    </message>
    <message>
        <source>Methods and settings (override a project file):</source>
        <translation>Métodos e parâmetros (substituem os do arquivo de projeto):</translation>
    </message>
    <message>
        <source>default all; several as a comma list (av,tx)</source>
        <translation>padrão all; vários separados por vírgulas (av,tx)</translation>
    </message>
    <message>
        <source>Aoki-Velloso point N at the tip&apos;s layer (default) or the layer below</source>
        <translation>N da ponta de Aoki-Velloso na camada da ponta (padrão) ou na camada abaixo</translation>
    </message>
    <message>
        <source>Aoki-Velloso F1/F2 set (default current)</source>
        <translation>conjunto de F1/F2 de Aoki-Velloso (padrão current)</translation>
    </message>
    <message>
        <source>Aoki-Velloso cap on N (default 50)</source>
        <translation>limite de N de Aoki-Velloso (padrão 50)</translation>
    </message>
    <message>
        <source>global safety factor (default 2)</source>
        <translation>fator de segurança global (padrão 2)</translation>
    </message>
    <message>
        <source>the base cleaning of bored piles is specified and checked: their 1.25·Rl limit (NBR 6122) does not apply</source>
        <translation>a limpeza da ponta das estacas escavadas é especificada e verificada: o limite das estacas escavadas (1,25·Rl, NBR 6122) não se aplica</translation>
    </message>
    <message>
        <source>the pile&apos;s structural working load; the allowable load never exceeds it (default: not known, not checked)</source>
        <translation>a carga estrutural admissível da estaca; a carga admissível nunca a excede (padrão: desconhecida, não verificada)</translation>
    </message>
    <message>
        <source>Target (text and json output):</source>
        <translation>Carga de projeto (saídas text e json):</translation>
    </message>
    <message>
        <source>per borehole and method, the first tip depth whose governing allowable load reaches %1 and the recommended one, which keeps it for every deeper tip down to the hold depth below (with --site, the site&apos;s governing load)</source>
        <translation>por sondagem e método, a primeira profundidade da ponta cuja carga admissível determinante atinge %1 e a recomendada, que a mantém em todas as pontas mais profundas até o trecho de manutenção abaixo (com --site, a carga determinante do terreno)</translation>
    </message>
    <message>
        <source>that hold depth, whole metres (default 2, or a project file&apos;s)</source>
        <translation>esse trecho de manutenção da carga, em metros inteiros (padrão 2, ou o do arquivo de projeto)</translation>
    </message>
    <message>
        <source>Soils:</source>
        <translation>Solos:</translation>
    </message>
    <message>
        <source>map descriptions or stratum codes to soils: a CSV of lines description;choice (a soil code or name, no_resistance or stop), or a project file whose mapping is taken</source>
        <translation>mapeia descrições ou códigos de estrato para solos: um CSV de linhas descrição;escolha (um código ou nome de solo, no_resistance ou stop), ou um arquivo de projeto cujo mapeamento é usado</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Saída:</translation>
    </message>
    <message>
        <source>instead of each borehole&apos;s results, the site&apos;s characteristic values (NBR 6122) over the boreholes of every %1, by method and tip depth</source>
        <translation>em vez dos resultados de cada sondagem, os valores característicos do terreno (NBR 6122) sobre as sondagens de cada %1, por método e profundidade da ponta</translation>
    </message>
    <message>
        <source>with --site: only these boreholes form the site (default all)</source>
        <translation>com --site: só estas sondagens formam o terreno (padrão: todas)</translation>
    </message>
    <message>
        <source>instead of the results, each borehole&apos;s layers as read (soil, N, flags, line, text); needs no pile</source>
        <translation>em vez dos resultados, as camadas de cada sondagem como foram lidas (solo, N, marcas, linha, texto); não precisa de estaca</translation>
    </message>
    <message>
        <source>write the results to %1, whole, instead of standard output</source>
        <translation>escreve os resultados em %1, por inteiro, em vez da saída padrão</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>the language of the messages, this help and the text output: %1 (default: the locale&apos;s)</source>
        <translation>idioma das mensagens, desta ajuda e da saída em texto: %1 (padrão: o do sistema)</translation>
    </message>
    <message>
        <source>the language of the PDF report and of its numbers (default: that of --lang)</source>
        <translation>idioma do relatório PDF e de seus números (padrão: o de --lang)</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal point (0.4), whatever the locale.</source>
        <translation>Os números são escritos com ponto decimal (0.4), qualquer que seja o idioma do sistema.</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 an input file or a borehole was refused (the others are computed) or the output could not be written; 2 bad usage, including options that do not go together and a soil map with an error.</source>
        <translation>Código de saída: 0 sucesso; 1 um arquivo de entrada ou uma sondagem foi recusado (os demais são calculados) ou a saída não pôde ser escrita; 2 uso incorreto, inclusive opções que não vão juntas e um mapeamento de solos com erro.</translation>
    </message>
    <message>
        <source>--format xlsx needs --output FILE: a workbook is not written to standard output</source>
        <translation>--format xlsx precisa de --output ARQUIVO: uma pasta de trabalho não é escrita na saída padrão</translation>
    </message>
    <message>
        <source>--%1 gives the depths in the text and json output; the workbook has a row per tip depth</source>
        <translation>--%1 dá as profundidades nas saídas text e json; a pasta de trabalho tem uma linha por profundidade da ponta</translation>
    </message>
    <message>
        <source>--site writes text, CSV or JSON and goes with neither --show-log nor --format pdf or xlsx (whose files hold the site)</source>
        <translation>--site escreve texto, CSV ou JSON e não vai com --show-log nem com --format pdf ou xlsx (cujos arquivos trazem o terreno)</translation>
    </message>
    <message>
        <source>default text, a table per borehole; json adds the layers as read; pdf writes the design report of one file, every borehole and the site (A4) to --output; xlsx writes a workbook of one file (results, every borehole&apos;s log and results, the site, the pile) to --output</source>
        <translation>padrão text, uma tabela por sondagem; json acrescenta as camadas como foram lidas; pdf escreve em --output o relatório de projeto de um arquivo, com todas as sondagens e o terreno (A4); xlsx escreve em --output uma pasta de trabalho de um arquivo (resultados, perfil e resultados de cada sondagem, o terreno, a estaca)</translation>
    </message>
    <message>
        <source>--sheet needs the name of a sheet</source>
        <translation>--sheet precisa do nome de uma planilha</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>the sheet of a spreadsheet to read (default: the first that names borehole columns)</source>
        <translation>a planilha de uma pasta de trabalho a ler (padrão: a primeira que nomeia colunas de sondagem)</translation>
    </message>
    <message>
        <source>--%1 goes with the plan subcommand: tarvik-cli plan --columns FILE --candidates FILE ... PROJECT (see tarvik-cli plan --help)</source>
        <translation>--%1 vai com o subcomando plan: tarvik-cli plan --columns ARQUIVO --candidates ARQUIVO ... PROJETO (veja tarvik-cli plan --help)</translation>
    </message>
    <message>
        <source>--format dxf draws a foundation plan: it goes with the plan subcommand (see tarvik-cli plan --help)</source>
        <translation>--format dxf desenha um plano de fundações: vai com o subcomando plan (veja tarvik-cli plan --help)</translation>
    </message>
    <message>
        <source>--%1 does not go with plan: the candidates file (--candidates) gives the piles, each with its section and structural load</source>
        <translation>--%1 não vai com plan: o arquivo de candidatas (--candidates) dá as estacas, cada uma com a sua seção e a sua carga estrutural</translation>
    </message>
    <message>
        <source>--%1 does not go with plan: each column&apos;s load is what its piles must carry</source>
        <translation>--%1 não vai com plan: a carga de cada pilar é o que as suas estacas devem suportar</translation>
    </message>
    <message>
        <source>--site does not go with plan: the plan uses the site&apos;s characteristic values unless --by nearest is given</source>
        <translation>--site não vai com plan: o plano usa os valores característicos do terreno, a menos que se dê --by nearest</translation>
    </message>
    <message>
        <source>--%1 does not go with plan</source>
        <translation>--%1 não vai com plan</translation>
    </message>
    <message>
        <source>--%1 needs the name of a sheet</source>
        <translation>--%1 precisa do nome de uma planilha</translation>
    </message>
    <message>
        <source>--efficiency: %1 is above 1: the group efficiency is above 0 and at most 1</source>
        <translation>--efficiency: %1 passa de 1: a eficiência do grupo é maior que 0 e no máximo 1</translation>
    </message>
    <message>
        <source>--spacing-factor: %1 is not TYPE=F, a pile type (%2) and its spacing factor, e.g. bored=3</source>
        <translation>--spacing-factor: %1 não é TIPO=F, um tipo de estaca (%2) e o seu fator de espaçamento, por exemplo bored=3</translation>
    </message>
    <message>
        <source>--spacing-factor: %1 is given more than once</source>
        <translation>--spacing-factor: %1 aparece mais de uma vez</translation>
    </message>
    <message>
        <source>--spacing-factor: %1 is below %2, the least spacing of %3 piles (%2 D, axis to axis, NBR 6122)</source>
        <translation>--spacing-factor: %1 fica abaixo de %2, o menor espaçamento das estacas %3 (%2 D, de eixo a eixo, NBR 6122)</translation>
    </message>
    <message>
        <source>--boreholes chooses the boreholes of the site: it goes with --by site, not --by nearest (which takes every borehole with coordinates)</source>
        <translation>--boreholes escolhe as sondagens do terreno: vai com --by site, não com --by nearest (que toma toda sondagem com coordenadas)</translation>
    </message>
    <message>
        <source>--format dxf needs --output FILE: a drawing is not written to standard output</source>
        <translation>--format dxf precisa de --output ARQUIVO: um desenho não é escrito na saída padrão</translation>
    </message>
    <message>
        <source>plan needs one project file (.tarvik), whose boreholes and settings it uses; %1 given</source>
        <translation>plan precisa de um arquivo de projeto (.tarvik), de que usa as sondagens e os parâmetros; foram dados %1</translation>
    </message>
    <message>
        <source>The foundation plan of a project, each column&apos;s cheapest pile group: see tarvik-cli plan --help.</source>
        <translation>O plano de fundações de um projeto, o grupo de estacas mais barato de cada pilar: veja tarvik-cli plan --help.</translation>
    </message>
    <message>
        <source>PROJECT</source>
        <comment>value name: a project file</comment>
        <translation>PROJETO</translation>
    </message>
    <message>
        <source>The foundation plan of a project: for every column, the cheapest pile group that carries it, over the candidates&apos; types and sizes, layouts of 1 to 9 piles, their orientations and tip depths, by the capacity by depth of the project&apos;s boreholes (its methods and settings). Without prices the groups are ranked by total pile length, then cap concrete.</source>
        <translation>O plano de fundações de um projeto: para cada pilar, o grupo de estacas mais barato que o suporta, entre os tipos e dimensões das candidatas, disposições de 1 a 9 estacas, os seus giros e as profundidades de ponta, pela capacidade por profundidade das sondagens do projeto (com os seus métodos e parâmetros). Sem preços, os grupos são ordenados pelo comprimento total de estacas, depois pelo concreto dos blocos.</translation>
    </message>
    <message>
        <source>the columns: name, x and y (m, in the boreholes&apos; coordinates), N (kN), moments and horizontal loads</source>
        <translation>os pilares: nome, x e y (m, nas coordenadas das sondagens), N (kN), momentos e forças horizontais</translation>
    </message>
    <message>
        <source>the piles allowed: type, section, structural working load (kN), price per metre</source>
        <translation>as estacas admitidas: tipo, seção, carga estrutural admissível (kN), preço por metro</translation>
    </message>
    <message>
        <source>the sheet of both when they are spreadsheets; --columns-sheet and --candidates-sheet choose each</source>
        <translation>a planilha das duas quando são pastas de trabalho; --columns-sheet e --candidates-sheet escolhem a de cada uma</translation>
    </message>
    <message>
        <source>the cap&apos;s height</source>
        <translation>a altura do bloco</translation>
    </message>
    <message>
        <source>from a pile&apos;s axis to the cap&apos;s face</source>
        <translation>do eixo de uma estaca à face do bloco</translation>
    </message>
    <message>
        <source>Plan settings:</source>
        <translation>Parâmetros do plano:</translation>
    </message>
    <message>
        <source>depth of the cap&apos;s base below ground, where the piles are cut (default 0)</source>
        <translation>cota de arrasamento: a base do bloco abaixo do terreno, onde as estacas são cortadas (padrão 0)</translation>
    </message>
    <message>
        <source>add the cap&apos;s own weight to each column&apos;s load (auto, the default) or not</source>
        <translation>soma o peso próprio do bloco à carga de cada pilar (auto, o padrão) ou não</translation>
    </message>
    <message>
        <source>PER_M3</source>
        <comment>value name: a price per m3</comment>
        <translation>POR_M3</translation>
    </message>
    <message>
        <source>price of a cubic metre of cap concrete</source>
        <translation>preço do metro cúbico de concreto do bloco</translation>
    </message>
    <message>
        <source>EACH</source>
        <comment>value name: a price per pile</comment>
        <translation>CADA</translation>
    </message>
    <message>
        <source>fixed cost of each pile</source>
        <translation>custo fixo de cada estaca</translation>
    </message>
    <message>
        <source>ETA</source>
        <comment>value name: an efficiency</comment>
        <translation>ETA</translation>
    </message>
    <message>
        <source>group efficiency, above 0 and at most 1 (default 1): it multiplies each pile&apos;s allowable load</source>
        <translation>eficiência do grupo, maior que 0 e no máximo 1 (padrão 1): multiplica a carga admissível de cada estaca</translation>
    </message>
    <message>
        <source>TYPE=F</source>
        <comment>value name</comment>
        <translation>TIPO=F</translation>
    </message>
    <message>
        <source>spacing of a pile type&apos;s piles, F times D axis to axis, at least the type&apos;s minimum (NBR 6122: %1 driven, %2 cast in place; never under %3 m); repeatable</source>
        <translation>espaçamento das estacas de um tipo, F vezes D de eixo a eixo, no mínimo o do tipo (NBR 6122: %1 cravadas, %2 moldadas in loco; nunca menos de %3 m); pode ser repetida</translation>
    </message>
    <message>
        <source>capacity of the site&apos;s characteristic values (default) or of each column&apos;s nearest borehole</source>
        <translation>capacidade pelos valores característicos do terreno (padrão) ou pela sondagem mais próxima de cada pilar</translation>
    </message>
    <message>
        <source>with --by site: the boreholes of the site (default the project&apos;s choice)</source>
        <translation>com --by site: as sondagens do terreno (padrão: a escolha do projeto)</translation>
    </message>
    <message>
        <source>a tip&apos;s allowable load is the least down to this many whole metres below it (default the project&apos;s)</source>
        <translation>a carga admissível de uma ponta é a menor até esse número de metros inteiros abaixo dela (padrão: a do projeto)</translation>
    </message>
    <message>
        <source>as for the results (tarvik-cli --help); over the project&apos;s</source>
        <translation>como para os resultados (tarvik-cli --help); sobre os do projeto</translation>
    </message>
    <message>
        <source>as for the results</source>
        <translation>como para os resultados</translation>
    </message>
    <message>
        <source>the language of the messages and the text output</source>
        <translation>o idioma das mensagens e da saída em texto</translation>
    </message>
    <message>
        <source>Not with plan: --pile, --diameter, --side, --perimeter, --area, --structural-load (the candidates give them), --target, --site, --show-log.</source>
        <translation>Não vão com plan: --pile, --diameter, --side, --perimeter, --area, --structural-load (as candidatas os dão), --target, --site, --show-log.</translation>
    </message>
    <message>
        <source>Exit status: 0 every column has a group; 1 a column that no candidate carries (the plan is still written, and standard error names it), an input refused, a borehole left out, a plan that cannot be made, or the output could not be written; 2 bad usage.</source>
        <translation>Código de saída: 0 todo pilar tem um grupo; 1 um pilar que nenhuma candidata suporta (o plano é escrito assim mesmo, e a saída de erro padrão o nomeia), uma entrada recusada, uma sondagem que ficou de fora, um plano que não pode ser feito, ou a saída não pôde ser escrita; 2 uso incorreto.</translation>
    </message>
    <message>
        <source>--%1 needs a file name (- for standard input)</source>
        <translation>--%1 precisa de um nome de arquivo (- para a entrada padrão)</translation>
    </message>
    <message>
        <source>--%1 chooses a sheet of the file given with --%2</source>
        <translation>--%1 escolhe uma planilha do arquivo dado com --%2</translation>
    </message>
    <message>
        <source>--sheet chooses a sheet of the files given with --columns or --candidates</source>
        <translation>--sheet escolhe uma planilha dos arquivos dados com --columns ou --candidates</translation>
    </message>
    <message>
        <source>plan needs --%1 %2, which the project does not hold: the cap&apos;s height and the distance from a pile&apos;s axis to the cap&apos;s face are the designer&apos;s (no standard gives a value for them)</source>
        <translation>plan precisa de --%1 %2, que o projeto não tem: a altura do bloco e a distância do eixo de uma estaca à face do bloco são do projetista (nenhuma norma dá um valor para elas)</translation>
    </message>
    <message>
        <source>Usage: tarvik-cli plan [--columns %1] [--candidates %1] [--cap-height %2 --edge-distance %2] [options] %3</source>
        <translation>Uso: tarvik-cli plan [--columns %1] [--candidates %1] [--cap-height %2 --edge-distance %2] [opções] %3</translation>
    </message>
    <message>
        <source>The plan the project holds is the default: its columns, its candidates and each of its settings, which the options given replace one by one. The defaults below are those of a project that holds no plan.</source>
        <translation>O plano que o projeto tem é o padrão: os seus pilares, as suas candidatas e cada um dos seus parâmetros, que as opções dadas substituem uma a uma. Os padrões abaixo são os de um projeto que não tem plano.</translation>
    </message>
    <message>
        <source>Input (CSV or spreadsheet, - for standard input), in place of the project&apos;s:</source>
        <translation>Entrada (CSV ou planilha, - para a entrada padrão), no lugar da do projeto:</translation>
    </message>
    <message>
        <source>Caps (required unless the project holds them: no standard gives these values):</source>
        <translation>Blocos (obrigatórias, a menos que o projeto as tenha: nenhuma norma dá esses valores):</translation>
    </message>
    <message>
        <source>default text: the schedule, the totals, the settings and each column&apos;s runner-up; csv the schedule; json every group with its piles; xlsx the schedule, the totals and the piles as sheets, to --output; dxf the drawing, to --output; pdf the report (the settings, the schedule, the totals, the drawing to scale and each column&apos;s group), to --output</source>
        <translation>padrão text: a tabela de estacas, os totais, os parâmetros e a segunda opção de cada pilar; csv a tabela de estacas; json cada grupo com as suas estacas; xlsx a tabela de estacas, os totais e as estacas em planilhas, em --output; dxf o desenho, em --output; pdf o relatório (os parâmetros, a tabela de estacas, os totais, o desenho em escala e o grupo de cada pilar), em --output</translation>
    </message>
</context>
<context>
    <name>tarvik::cli::Output</name>
    <message>
        <source>diameter %1 m, </source>
        <translation>diâmetro %1 m, </translation>
    </message>
    <message>
        <source>side %1 m, </source>
        <translation>lado %1 m, </translation>
    </message>
    <message>
        <source>size %1 m, </source>
        <translation>dimensão %1 m, </translation>
    </message>
    <message>
        <source>%1 factors</source>
        <comment>a factor set&apos;s key: current, 1975</comment>
        <translation>fatores %1</translation>
    </message>
    <message>
        <source>point N at the tip</source>
        <translation>N da ponta na camada da ponta</translation>
    </message>
    <message>
        <source>point N below the tip</source>
        <translation>N da ponta na camada abaixo da ponta</translation>
    </message>
    <message>
        <source>N capped at %1</source>
        <translation>N limitado a %1</translation>
    </message>
    <message>
        <source>N not capped</source>
        <translation>N sem limite</translation>
    </message>
    <message>
        <source>Borehole %1 (%2, %3 m)</source>
        <translation>Sondagem %1 (%2, %3 m)</translation>
    </message>
    <message>
        <source>ground level</source>
        <translation>cota do terreno</translation>
    </message>
    <message>
        <source>final depth</source>
        <translation>profundidade final</translation>
    </message>
    <message>
        <source>water depth</source>
        <translation>profundidade do nível d&apos;água</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>não atinge</translation>
    </message>
    <message>
        <source>first %1 m, recommended %2 m</source>
        <translation>primeira profundidade que atinge: %1 m; comprimento recomendado: %2 m</translation>
    </message>
    <message>
        <source>first %1 m, no tip keeps it for the %2 m below</source>
        <translation>primeira profundidade que atinge: %1 m; nenhuma ponta a mantém nos %2 m abaixo</translation>
    </message>
    <message>
        <source>at %1 m</source>
        <translation>em %1 m</translation>
    </message>
    <message>
        <source>%1 to %2 m</source>
        <translation>de %1 a %2 m</translation>
    </message>
    <message>
        <source> (falls below %1)</source>
        <translation> (abaixo da carga %1)</translation>
    </message>
    <message>
        <source>Pile: %1, %2; FS %3</source>
        <translation>Estaca: %1, %2; FS %3</translation>
    </message>
    <message>
        <source>Structural working load: %1</source>
        <translation>Carga estrutural admissível: %1</translation>
    </message>
    <message>
        <source>%1 kN</source>
        <translation>%1 kN</translation>
    </message>
    <message>
        <source>not known, not checked</source>
        <translation>desconhecida, não verificada</translation>
    </message>
    <message>
        <source>; base cleaning declared: the 1.25·Rl limit does not apply</source>
        <translation>; limpeza da ponta especificada e verificada: o limite das estacas escavadas (1,25·Rl) não se aplica</translation>
    </message>
    <message>
        <source>; bored pile: Pa at most 1.25·Rl (NBR 6122)</source>
        <translation>; estaca escavada: Pa no máximo 1,25·Rl (NBR 6122)</translation>
    </message>
    <message>
        <source>Target %1 kN, kept for the %2 m below the recommended tip</source>
        <translation>Carga de projeto %1 kN, mantida nos %2 m abaixo da ponta recomendada</translation>
    </message>
    <message>
        <source>Pa partial (kN)</source>
        <translation>Pa parcial (kN)</translation>
    </message>
    <message>
        <source>Governing (kN)</source>
        <translation>Determinante (kN)</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Critério</translation>
    </message>
    <message>
        <source>(no tip depth: the point needs the layer below the deepest)</source>
        <translation>(nenhuma profundidade da ponta: a ponta precisa da camada abaixo da mais profunda)</translation>
    </message>
    <message>
        <source>(no row at any tip depth)</source>
        <translation>(sem resultado em nenhuma profundidade da ponta)</translation>
    </message>
    <message>
        <source>Target %1 kN: %2</source>
        <translation>Carga de projeto %1 kN: %2</translation>
    </message>
    <message>
        <source>Project %1</source>
        <translation>Projeto %1</translation>
    </message>
    <message>
        <source>client %1</source>
        <translation>cliente %1</translation>
    </message>
    <message>
        <source>%1 %2 m</source>
        <comment>a site value: its words and metres</comment>
        <translation>%1 %2 m</translation>
    </message>
    <message>
        <source>Site: %1</source>
        <translation>Terreno: %1</translation>
    </message>
    <message>
        <source>Soil name</source>
        <translation>Nome do solo</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>the log&apos;s soil code column</comment>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>the log&apos;s source line column</comment>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Soil text</source>
        <translation>Texto do solo</translation>
    </message>
</context>
<context>
    <name>tarvik::cli::Plan</name>
    <message>
        <source>1 pile</source>
        <translation>1 estaca</translation>
    </message>
    <message>
        <source>%1 piles</source>
        <translation>%1 estacas</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <comment>a pile group: candidate, piles and layout</comment>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Borehole</source>
        <translation>Sondagem</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distância (m)</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Estaca</translation>
    </message>
    <message>
        <source>Piles</source>
        <translation>Estacas</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Tip (m)</source>
        <translation>Ponta (m)</translation>
    </message>
    <message>
        <source>Length (m)</source>
        <translation>Comprimento (m)</translation>
    </message>
    <message>
        <source>Max (kN)</source>
        <comment>the most loaded pile&apos;s load</comment>
        <translation>Máx. (kN)</translation>
    </message>
    <message>
        <source>Min (kN)</source>
        <comment>the least loaded pile&apos;s load</comment>
        <translation>Mín. (kN)</translation>
    </message>
    <message>
        <source>Allowable (kN)</source>
        <translation>Admissível (kN)</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>no group</source>
        <translation>sem grupo</translation>
    </message>
    <message>
        <source>Piles: %1</source>
        <translation>Estacas: %1</translation>
    </message>
    <message>
        <source>%1: %2, %3 m</source>
        <translation>%1: %2, %3 m</translation>
    </message>
    <message>
        <source>Pile concrete: %1 m3</source>
        <translation>Concreto das estacas: %1 m3</translation>
    </message>
    <message>
        <source>Cap concrete: %1 m3</source>
        <translation>Concreto dos blocos: %1 m3</translation>
    </message>
    <message>
        <source>Cost: %1</source>
        <translation>Custo: %1</translation>
    </message>
    <message>
        <source>Columns without a group: %1</source>
        <translation>Pilares sem grupo: %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
    <message>
        <source>Spacing of %1: %2 D, %3 m</source>
        <translation>Espaçamento de %1: %2 D, %3 m</translation>
    </message>
    <message>
        <source>Basis: the site&apos;s characteristic values (NBR 6122) over %1</source>
        <translation>Base: os valores característicos do terreno (NBR 6122) sobre %1</translation>
    </message>
    <message>
        <source>Basis: each column&apos;s nearest borehole (of %1), named in the schedule with its distance</source>
        <translation>Base: a sondagem mais próxima de cada pilar (entre %1), nomeada na tabela com a sua distância</translation>
    </message>
    <message>
        <source>Methods: %1; FS %2</source>
        <translation>Métodos: %1; FS %2</translation>
    </message>
    <message>
        <source>Cut-off: %1 m below ground, the caps&apos; base</source>
        <translation>Arrasamento: %1 m abaixo do terreno, a base dos blocos</translation>
    </message>
    <message>
        <source>Cap height: %1 m; edge distance: %2 m, from a pile&apos;s axis to the cap&apos;s face</source>
        <translation>Altura do bloco: %1 m; distância à borda: %2 m, do eixo de uma estaca à face do bloco</translation>
    </message>
    <message>
        <source>Cap weight: added to each column&apos;s load (%1 kN/m3)</source>
        <translation>Peso do bloco: somado à carga de cada pilar (%1 kN/m3)</translation>
    </message>
    <message>
        <source>Cap weight: left out</source>
        <translation>Peso do bloco: não considerado</translation>
    </message>
    <message>
        <source>Group efficiency: %1</source>
        <translation>Eficiência do grupo: %1</translation>
    </message>
    <message>
        <source>Hold depth: %1 m below each tip</source>
        <translation>Profundidade de garantia: %1 m abaixo de cada ponta</translation>
    </message>
    <message>
        <source>Cap concrete: %1 per m3</source>
        <translation>Concreto do bloco: %1 por m3</translation>
    </message>
    <message>
        <source>Each pile: %1</source>
        <translation>Cada estaca: %1</translation>
    </message>
    <message>
        <source>Settings and assumptions</source>
        <translation>Parâmetros e hipóteses</translation>
    </message>
    <message>
        <source>Ranked by total pile length, then cap concrete: no price given.</source>
        <translation>Ordenado pelo comprimento total de estacas, depois pelo concreto dos blocos: nenhum preço foi dado.</translation>
    </message>
    <message>
        <source>no candidate carries it:</source>
        <translation>nenhuma candidata o suporta:</translation>
    </message>
    <message>
        <source>runner-up %1: %2</source>
        <translation>segunda opção %1: %2</translation>
    </message>
    <message>
        <source>%1 in one cap, more than the %2 advised</source>
        <translation>%1 num só bloco, mais que as %2 aconselhadas</translation>
    </message>
    <message>
        <source>its cap overlaps that of %1</source>
        <translation>o seu bloco se sobrepõe ao de %1</translation>
    </message>
    <message>
        <source>horizontal load per pile Hx %1 kN, Hy %2 kN: not checked</source>
        <translation>força horizontal por estaca Hx %1 kN, Hy %2 kN: não verificada</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Pilares</translation>
    </message>
    <message>
        <source>Foundation plan of %1: columns from %2, candidate piles from %3</source>
        <translation>Plano de fundações de %1: pilares de %2, estacas candidatas de %3</translation>
    </message>
</context>
<context>
    <name>tarvik::cli::Run</name>
    <message>
        <source>tarvik-cli: %1</source>
        <translation>tarvik-cli: %1</translation>
    </message>
    <message>
        <source>tarvik-cli: warning: %1</source>
        <translation>tarvik-cli: aviso: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2; any earlier file there is unchanged</source>
        <translation>não foi possível escrever %1: %2; um arquivo anterior nesse local fica inalterado</translation>
    </message>
    <message>
        <source>cannot write the results: %1</source>
        <translation>não foi possível escrever os resultados: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>%1 of %2 boreholes</source>
        <translation>%1 de %2 sondagens</translation>
    </message>
    <message>
        <source>more errors were found; only the first %1 are shown</source>
        <translation>foram encontrados mais erros; só os %1 primeiros são mostrados</translation>
    </message>
    <message>
        <source>borehole %1: the log stops above layer %2, &quot;%3&quot; (the soil map says stop)</source>
        <translation>sondagem %1: o perfil termina acima da camada %2, &quot;%3&quot; (o mapeamento de solos diz stop)</translation>
    </message>
    <message>
        <source>borehole %1: %2</source>
        <translation>sondagem %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>this tarvik-cli was built without PDF output</source>
        <translation>este tarvik-cli foi compilado sem saída PDF</translation>
    </message>
    <message>
        <source>--site needs one pile and one set of settings for every borehole; %1 and %2 differ (give them as options)</source>
        <translation>--site precisa de uma só estaca e um só conjunto de parâmetros para todas as sondagens; %1 e %2 diferem (dê-os como opções)</translation>
    </message>
    <message>
        <source>--site with --%1 needs one hold depth; %2 and %3 differ (give --%4)</source>
        <translation>--site com --%1 precisa de um só trecho de manutenção da carga; %2 e %3 diferem (dê --%4)</translation>
    </message>
    <message>
        <source>--boreholes names %1, which no input holds</source>
        <translation>--boreholes cita %1, que nenhuma entrada contém</translation>
    </message>
    <message>
        <source>Try &apos;tarvik-cli --help&apos; for more information.</source>
        <translation>Use &apos;tarvik-cli --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>the soil map %1 cannot be used; nothing was computed</source>
        <translation>o mapeamento de solos %1 não pode ser usado; nada foi calculado</translation>
    </message>
    <message>
        <source>%1: borehole files hold no pile: give --pile and --diameter, --side or --perimeter with --area</source>
        <translation>%1: arquivos de sondagem não trazem estaca: dê --pile e --diameter, --side ou --perimeter com --area</translation>
    </message>
    <message>
        <source>%1: --output would replace this input file</source>
        <translation>%1: --output substituiria este arquivo de entrada</translation>
    </message>
    <message>
        <source>holds no borehole</source>
        <translation>não contém nenhuma sondagem</translation>
    </message>
    <message>
        <source>borehole %1 is left out: %2</source>
        <translation>a sondagem %1 fica de fora: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>borehole %1: the results stop above %2</source>
        <translation>sondagem %1: os resultados param acima da %2</translation>
    </message>
    <message>
        <source>borehole %1: the log stops above layer %2, &quot;%3&quot;</source>
        <translation>sondagem %1: o perfil termina acima da camada %2, &quot;%3&quot;</translation>
    </message>
    <message>
        <source>borehole %1 is left out of the site: its results stop above a cell that does not read</source>
        <translation>sondagem %1 fica fora do terreno: seus resultados param acima de uma célula que não pode ser lida</translation>
    </message>
    <message>
        <source>--format %1 writes the results of one file; %2 are given</source>
        <translation>--format %1 escreve os resultados de um só arquivo; foram dados %2</translation>
    </message>
    <message>
        <source>%1: --sheet chooses a sheet of a spreadsheet (.xlsx), and this file is not one</source>
        <translation>%1: --sheet escolhe uma planilha de uma pasta de trabalho (.xlsx), e este arquivo não é uma</translation>
    </message>
    <message>
        <source>no plan was made: %1</source>
        <translation>nenhum plano foi feito: %1</translation>
    </message>
    <message>
        <source>%1 is not a project file (.tarvik): the plan takes its boreholes, methods and settings from one</source>
        <translation>%1 não é um arquivo de projeto (.tarvik): o plano toma dele as sondagens, os métodos e os parâmetros</translation>
    </message>
    <message>
        <source>%1: --%2 chooses a sheet of a spreadsheet (.xlsx), and this file is not one</source>
        <translation>%1: --%2 escolhe uma planilha de uma pasta de trabalho (.xlsx), e este arquivo não é uma</translation>
    </message>
    <message>
        <source>--sheet chooses a sheet of a spreadsheet (.xlsx), and neither %1 nor %2 is one without a sheet of its own chosen</source>
        <translation>--sheet escolhe uma planilha de uma pasta de trabalho (.xlsx), e nem %1 nem %2 é uma sem planilha própria escolhida</translation>
    </message>
    <message>
        <source>--boreholes names %1, which %2 does not hold</source>
        <translation>--boreholes nomeia %1, que %2 não contém</translation>
    </message>
    <message>
        <source>%1: no method chosen computes for it: %2</source>
        <translation>%1: nenhum método escolhido calcula para ela: %2</translation>
    </message>
    <message>
        <source>column %1: no candidate carries it; the plan is written without a group for it</source>
        <translation>pilar %1: nenhuma candidata o suporta; o plano é escrito sem grupo para ele</translation>
    </message>
    <message>
        <source>Try &apos;tarvik-cli plan --help&apos; for more information.</source>
        <translation>Use &apos;tarvik-cli plan --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>%1 holds no columns of a foundation plan: give them with --columns FILE</source>
        <translation>%1 não tem pilares de um plano de fundações: dê-os com --columns ARQUIVO</translation>
    </message>
    <message>
        <source>%1 holds no candidate piles of a foundation plan: give them with --candidates FILE</source>
        <translation>%1 não tem estacas candidatas de um plano de fundações: dê-as com --candidates ARQUIVO</translation>
    </message>
</context>
<context>
    <name>tarvik::cli::Site</name>
    <message>
        <source>Site of 1 borehole: %1</source>
        <translation>Terreno de 1 sondagem: %1</translation>
    </message>
    <message>
        <source>Site of %1 boreholes: %2</source>
        <translation>Terreno de %1 sondagens: %2</translation>
    </message>
    <message>
        <source>Rc,k = min(R mean / xi1, R min / xi2) (NBR 6122); Pa = Rc,k / FS, FS %1; Rc,d = Rc,k / %2</source>
        <translation>Rc,k = mín(R médio / xi1, R mín / xi2) (NBR 6122); Pa = Rc,k / FS, FS %1; Rc,d = Rc,k / %2</translation>
    </message>
    <message>
        <source>tip (m)</source>
        <translation>ponta (m)</translation>
    </message>
    <message>
        <source>R mean (kN)</source>
        <translation>R médio (kN)</translation>
    </message>
    <message>
        <source>R min (kN)</source>
        <translation>R mín (kN)</translation>
    </message>
    <message>
        <source>governing (kN)</source>
        <translation>determinante (kN)</translation>
    </message>
    <message>
        <source>criterion</source>
        <translation>critério</translation>
    </message>
    <message>
        <source>method</source>
        <translation>método</translation>
    </message>
    <message>
        <source>Site governing allowable load (the smallest over the methods)</source>
        <translation>Carga admissível determinante do terreno (a menor entre os métodos)</translation>
    </message>
    <message>
        <source>Target %1 kN, kept for the %2 m below the recommended tip</source>
        <translation>Carga de projeto %1 kN, mantida nos %2 m abaixo da ponta recomendada</translation>
    </message>
    <message>
        <source>Site: %1</source>
        <translation>Terreno: %1</translation>
    </message>
    <message>
        <source>The site&apos;s governing load first reaches the target at %1 m but falls below it again deeper; from %2 m it stays at or above it for the %3 m below</source>
        <translation>A carga determinante do terreno atinge a carga de projeto primeiro em %1 m, mas volta a ficar abaixo dela mais fundo; a partir de %2 m ela se mantém igual ou acima dela nos %3 m abaixo</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::BoreholeListModel</name>
    <message>
        <source>No layers yet: this borehole cannot be computed.</source>
        <translation>Ainda sem camadas: esta sondagem não pode ser calculada.</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3. Results stop above it.</source>
        <translation>Camada %1, %2: %3. Os resultados param acima dela.</translation>
    </message>
    <message>
        <source>soil</source>
        <translation>solo</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::BoreholeModel</name>
    <message>
        <source>The log stops above %1 (the soil mapping says so): the methods do not apply in it</source>
        <translation>O perfil para acima de %1 (assim diz o mapeamento de solos): os métodos não se aplicam nele</translation>
    </message>
    <message>
        <source>The log stops above %1 (%2): the methods do not apply in it</source>
        <translation>O perfil para acima de %1 (%2): os métodos não se aplicam nele</translation>
    </message>
    <message>
        <source>%1 reads as a soil now: type it again</source>
        <translation>%1 agora é lido como um solo: digite-o de novo</translation>
    </message>
    <message>
        <source>No soil given</source>
        <translation>Nenhum solo informado</translation>
    </message>
    <message>
        <source>No N given</source>
        <translation>Nenhum N informado</translation>
    </message>
    <message>
        <source>N must be 0 or more</source>
        <translation>N deve ser 0 ou mais</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>Read from &quot;%1&quot;</source>
        <translation>Lido de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Line %1 of the imported file</source>
        <translation>Linha %1 do arquivo importado</translation>
    </message>
    <message>
        <source>Layer %1 covers %2 to %1 m</source>
        <translation>A camada %1 vai de %2 a %1 m</translation>
    </message>
    <message>
        <source>Depth (m)</source>
        <translation>Prof. (m)</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>N (blows)</source>
        <translation>N (golpes)</translation>
    </message>
    <message>
        <source>Edit soil of layer %1</source>
        <translation>Editar solo da camada %1</translation>
    </message>
    <message>
        <source>Edit N of layer %1</source>
        <translation>Editar N da camada %1</translation>
    </message>
    <message>
        <source>Rename borehole</source>
        <translation>Renomear sondagem</translation>
    </message>
    <message>
        <source>Add layer</source>
        <translation>Adicionar camada</translation>
    </message>
    <message>
        <source>Add %1 layers</source>
        <translation>Adicionar %1 camadas</translation>
    </message>
    <message>
        <source>Remove layer</source>
        <translation>Remover camada</translation>
    </message>
    <message>
        <source>Remove %1 layers</source>
        <translation>Remover %1 camadas</translation>
    </message>
    <message>
        <source>rows after layer %1 were left out: a borehole has at most %1 layers</source>
        <translation>as linhas após a camada %1 foram deixadas de fora: uma sondagem tem no máximo %1 camadas</translation>
    </message>
    <message>
        <source>layer %1, %2: %3</source>
        <translation>camada %1, %2: %3</translation>
    </message>
    <message>
        <source>soil</source>
        <translation>solo</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>columns to the right of N were left out</source>
        <translation>as colunas à direita de N foram deixadas de fora</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Clear cells</source>
        <translation>Limpar células</translation>
    </message>
    <message>
        <source>Description in the log</source>
        <translation>Descrição no perfil</translation>
    </message>
    <message>
        <source>the columns %1 were left out</source>
        <translation>as colunas %1 foram deixadas de fora</translation>
    </message>
    <message>
        <source>the rows of %1 were left out: a paste fills one borehole (import a log of several as a file)</source>
        <translation>as linhas de %1 foram deixadas de fora: uma colagem preenche uma sondagem (importe um perfil de várias como arquivo)</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::BoreholeNavigator</name>
    <message>
        <source>Boreholes</source>
        <translation>Sondagens</translation>
    </message>
    <message>
        <source>B&amp;oreholes</source>
        <translation>&amp;Sondagens</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::BoreholePage</name>
    <message>
        <source>&amp;Borehole name</source>
        <translation>&amp;Nome da sondagem</translation>
    </message>
    <message>
        <source>Borehole name</source>
        <translation>Nome da sondagem</translation>
    </message>
    <message>
        <source>La&amp;yers (soil of each metre, N at its bottom)</source>
        <translation>Camadas (solo de cada metro, N na &amp;base)</translation>
    </message>
    <message>
        <source>Site investigation: %1</source>
        <translation>Investigação do terreno: %1</translation>
    </message>
    <message>
        <source>Client: %1</source>
        <translation>Cliente: %1</translation>
    </message>
    <message>
        <source>Layers of borehole %1</source>
        <translation>Camadas da sondagem %1</translation>
    </message>
    <message>
        <source>A borehole needs a name: the name was left as it was.</source>
        <translation>Uma sondagem precisa de um nome: o nome ficou como estava.</translation>
    </message>
    <message>
        <source>Rename Borehole</source>
        <translation>Renomear sondagem</translation>
    </message>
    <message>
        <source>Another borehole of this project is already named %1: the name was left as it was.</source>
        <translation>Outra sondagem deste projeto já se chama %1: o nome ficou como estava.</translation>
    </message>
    <message>
        <source>Some pasted cells could not be read:
%1

They are marked in the table; results stop above the first of them.</source>
        <translation>Algumas células coladas não puderam ser lidas:
%1

Elas estão marcadas na tabela; os resultados param acima da primeira delas.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Descrições</translation>
    </message>
    <message>
        <source>Show the description in the log that each soil was read from</source>
        <translation>Mostrar a descrição da sondagem de que cada solo foi lido</translation>
    </message>
    <message>
        <source>Show the descriptions in the log</source>
        <translation>Mostrar as descrições da sondagem</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::CapacityChartView</name>
    <message>
        <source>Allowable load against depth</source>
        <translation>Carga admissível por profundidade</translation>
    </message>
    <message>
        <source>Target load</source>
        <translation>Carga de projeto</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::CapacityText</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The borehole has no layers.</source>
        <translation>A sondagem não tem camadas.</translation>
    </message>
    <message>
        <source>A borehole has at most %1 layers.</source>
        <translation>Uma sondagem tem no máximo %1 camadas.</translation>
    </message>
    <message>
        <source>Layer %1: soil code %2 is none of the %3 soils.</source>
        <translation>Camada %1: o código de solo %2 não é nenhum dos %3 solos.</translation>
    </message>
    <message>
        <source>Layer %1: N must be a number of 0 or more.</source>
        <translation>Camada %1: N deve ser um número igual ou maior que 0.</translation>
    </message>
    <message>
        <source>The pile section needs its size (or perimeter U and area Ap) above 0.</source>
        <translation>A seção da estaca precisa de dimensão (ou de perímetro U e área da ponta Ap) maior que 0.</translation>
    </message>
    <message>
        <source>The safety factor FS must be above 0.</source>
        <translation>O fator de segurança FS deve ser maior que 0.</translation>
    </message>
    <message>
        <source>No method is chosen: choose at least one.</source>
        <translation>Nenhum método escolhido: escolha pelo menos um.</translation>
    </message>
    <message>
        <source>The N cap must be above 0.</source>
        <translation>O limite de N deve ser maior que 0.</translation>
    </message>
    <message>
        <source>The structural working load must be above 0 kN.</source>
        <translation>A carga estrutural admissível deve ser maior que 0 kN.</translation>
    </message>
    <message>
        <source>The pile is so large that the results leave the range of numbers.</source>
        <translation>A estaca é tão grande que os resultados saem da faixa dos números.</translation>
    </message>
    <message>
        <source>Layer %1: N %2 is too large: the results leave the range of numbers.</source>
        <translation>Camada %1: N %2 é grande demais: os resultados saem da faixa dos números.</translation>
    </message>
    <message>
        <source>The safety factor FS %1 is too small: the allowable loads leave the range of numbers.</source>
        <translation>O fator de segurança FS %1 é pequeno demais: as cargas admissíveis saem da faixa dos números.</translation>
    </message>
    <message>
        <source>The results could not be computed.</source>
        <translation>Não foi possível calcular os resultados.</translation>
    </message>
    <message>
        <source>no row at %1 m</source>
        <translation>sem linha a %1 m</translation>
    </message>
    <message>
        <source>no row at %1 and %2 m</source>
        <translation>sem linha a %1 e %2 m</translation>
    </message>
    <message>
        <source>%1: the source gives no point coefficient for a tip in %2: %3.</source>
        <translation>%1: a referência não dá coeficiente de ponta para a ponta em %2: %3.</translation>
    </message>
    <message>
        <source>%1: the current F1/F2 table (Cintra and Aoki 2010) has no value for the pile type %2: not computed.</source>
        <translation>%1: a tabela atual de F1/F2 (Cintra e Aoki 2010) não tem valor para o tipo de estaca %2: não calculado.</translation>
    </message>
    <message>
        <source>%1: Décourt (1996) gives no alpha and beta for the pile type %2: not computed.</source>
        <translation>%1: Décourt (1996) não dá alfa e beta para o tipo de estaca %2: não calculado.</translation>
    </message>
    <message>
        <source>%1: the pile type %2 is none of the method&apos;s families (precast concrete and steel, Franki, bored, root): not computed.</source>
        <translation>%1: o tipo de estaca %2 não pertence a nenhuma das famílias do método (pré-moldada de concreto e metálica, Franki, escavada, raiz): não calculado.</translation>
    </message>
    <message>
        <source>%1: not computed.</source>
        <translation>%1: não calculado.</translation>
    </message>
    <message>
        <source>None of the methods chosen computes for this pile: %1</source>
        <translation>Nenhum dos métodos escolhidos calcula esta estaca: %1</translation>
    </message>
    <message>
        <source>%1: the 1975 factors have no pair for %2 piles: not computed (choose the current factors, or a %3 pile).</source>
        <translation>%1: os fatores de 1975 não têm par para estacas %2: não calculado (escolha os fatores atuais, ou uma estaca %3).</translation>
    </message>
    <message>
        <source>%1: %2 piles with the current factors need a diameter or side (F1 = %3 + D/%4): not computed (give it, or choose the 1975 factors).</source>
        <translation>%1: estacas %2 com os fatores atuais precisam de um diâmetro ou lado (F1 = %3 + D/%4): não calculado (informe-o, ou escolha os fatores de 1975).</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthDocument</name>
    <message>
        <source>New borehole</source>
        <translation>Nova sondagem</translation>
    </message>
    <message>
        <source>Remove borehole %1</source>
        <translation>Remover sondagem %1</translation>
    </message>
    <message>
        <source>Change pile and method settings</source>
        <translation>Alterar estaca e métodos</translation>
    </message>
    <message>
        <source>Change target load</source>
        <translation>Alterar carga de projeto</translation>
    </message>
    <message>
        <source>Change soil mapping</source>
        <translation>Alterar mapeamento de solos</translation>
    </message>
    <message>
        <source>Change project properties</source>
        <translation>Alterar propriedades do projeto</translation>
    </message>
    <message>
        <source>No results: %1 does not read as a number yet.</source>
        <translation>Sem resultados: %1 ainda não é lido como número.</translation>
    </message>
    <message>
        <source>No results: %1: %2.</source>
        <translation>Sem resultados: %1: %2.</translation>
    </message>
    <message>
        <source>Layer %1 (%2 to %1 m), %3: %4.</source>
        <translation>Camada %1 (%2 a %1 m), %3: %4.</translation>
    </message>
    <message>
        <source>soil</source>
        <translation>solo</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>The borehole has no layers yet: paste a log copied from a spreadsheet (Ctrl+V) or add layers (Ctrl+L).</source>
        <translation>A sondagem ainda não tem camadas: cole um perfil copiado de uma planilha (Ctrl+V) ou adicione camadas (Ctrl+L).</translation>
    </message>
    <message>
        <source>No results: there is no readable layer above it.</source>
        <translation>Sem resultados: não há camada legível acima dela.</translation>
    </message>
    <message>
        <source>No results: %1</source>
        <translation>Sem resultados: %1</translation>
    </message>
    <message>
        <source>Results are computed from the layers above it only (down to %1 m).</source>
        <translation>Os resultados são calculados somente com as camadas acima dela (até %1 m).</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Borehole %1 has no layers: give it some or remove it. Nothing was written.</source>
        <translation>A sondagem %1 não tem camadas: adicione camadas ou remova-a. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Borehole %1: %2
Nothing was written.</source>
        <translation>Sondagem %1: %2
Nada foi gravado.</translation>
    </message>
    <message>
        <source>Choose the boreholes of the site</source>
        <translation>Escolher as sondagens do terreno</translation>
    </message>
    <message>
        <source>No site values: %1 does not read as a number yet.</source>
        <translation>Sem valores do terreno: %1 ainda não é lido como número.</translation>
    </message>
    <message>
        <source>No %1 site values: %2</source>
        <translation>Sem valores do terreno de %1: %2</translation>
    </message>
    <message>
        <source>No site values: %1</source>
        <translation>Sem valores do terreno: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No site values: no borehole of the site can be computed.</source>
        <translation>Sem valores do terreno: nenhuma sondagem do terreno pode ser calculada.</translation>
    </message>
    <message>
        <source>the log stops above &quot;%1&quot; (the soil mapping says so)</source>
        <translation>o perfil para acima de &quot;%1&quot; (assim diz o mapeamento de solos)</translation>
    </message>
    <message>
        <source>Borehole %1: %2
Correct the cell first: nothing was written.</source>
        <translation>Sondagem %1: %2
Corrija a célula primeiro: nada foi gravado.</translation>
    </message>
    <message>
        <source>Added outside the site, whose boreholes stay as they were: %1. Pick Boreholes… in the Site tab adds a borehole to it.</source>
        <translation>Adicionada fora do terreno, cujas sondagens continuam as mesmas: %1. Escolher sondagens… na aba Terreno inclui uma sondagem nele.</translation>
    </message>
    <message>
        <source>The site&apos;s boreholes are now: %1.</source>
        <translation>As sondagens do terreno agora são: %1.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthReport</name>
    <message>
        <source>Governing allowable load (kN)</source>
        <translation>Carga admissível determinante (kN)</translation>
    </message>
    <message>
        <source>Tip depth (m)</source>
        <translation>Profundidade da ponta (m)</translation>
    </message>
    <message>
        <source>Target %1 kN</source>
        <translation>Carga de projeto %1 kN</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthText</name>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number here: the decimal separator is &quot;%2&quot;</source>
        <translation>&quot;%1&quot; não é um número aqui: o separador decimal é &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number</source>
        <translation>&quot;%1&quot; não é um único número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of range</source>
        <translation>&quot;%1&quot; está fora da faixa</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>sem ensaio</translation>
    </message>
    <message>
        <source>Ground level: %1 m</source>
        <translation>Cota do terreno: %1 m</translation>
    </message>
    <message>
        <source>Coordinates: x %1 m, y %2 m</source>
        <translation>Coordenadas: x %1 m, y %2 m</translation>
    </message>
    <message>
        <source>Coordinates: x %1 m</source>
        <translation>Coordenadas: x %1 m</translation>
    </message>
    <message>
        <source>Coordinates: y %1 m</source>
        <translation>Coordenadas: y %1 m</translation>
    </message>
    <message>
        <source>Final depth: %1 m</source>
        <translation>Profundidade final: %1 m</translation>
    </message>
    <message>
        <source>Water: %1 m below ground level</source>
        <translation>Nível d&apos;água: %1 m abaixo do terreno</translation>
    </message>
    <message>
        <source>%1 reaches %2 kN at %3 m</source>
        <translation>%1 atinge %2 kN a %3 m</translation>
    </message>
    <message>
        <source>%1 at %3 m</source>
        <translation>%1 a %3 m</translation>
    </message>
    <message>
        <source>, falls below at %1 m</source>
        <translation>, cai abaixo a %1 m</translation>
    </message>
    <message>
        <source>, falls below between %1 and %2 m</source>
        <translation>, cai abaixo entre %1 e %2 m</translation>
    </message>
    <message>
        <source> and at %1 m</source>
        <translation> e a %1 m</translation>
    </message>
    <message>
        <source> and between %1 and %2 m</source>
        <translation> e entre %1 e %2 m</translation>
    </message>
    <message>
        <source>, recommended %1 m</source>
        <translation>, recomendado %1 m</translation>
    </message>
    <message>
        <source>, but not again at %1 m</source>
        <translation>, mas não de novo a %1 m</translation>
    </message>
    <message>
        <source>, but not again between %1 and %2 m</source>
        <translation>, mas não de novo entre %1 e %2 m</translation>
    </message>
    <message>
        <source> nor at %1 m</source>
        <translation> nem a %1 m</translation>
    </message>
    <message>
        <source> nor between %1 and %2 m</source>
        <translation> nem entre %1 e %2 m</translation>
    </message>
    <message>
        <source>, and no tip keeps it for the %1 m below</source>
        <translation>, e nenhuma ponta a mantém nos %1 m abaixo</translation>
    </message>
    <message>
        <source>%1 does not reach %2 kN within %3 m</source>
        <translation>%1 não atinge %2 kN até %3 m</translation>
    </message>
    <message>
        <source>%1 does not reach it within %2 m</source>
        <translation>%1 não a atinge até %2 m</translation>
    </message>
    <message>
        <source>Pile type: %1</source>
        <translation>Tipo de estaca: %1</translation>
    </message>
    <message>
        <source>Section: circle, diameter D = %1 m</source>
        <translation>Seção: circular, diâmetro D = %1 m</translation>
    </message>
    <message>
        <source>Section: square, side B = %1 m</source>
        <translation>Seção: quadrada, lado B = %1 m</translation>
    </message>
    <message>
        <source>Section: perimeter U = %1 m, point area Ap = %2 m²</source>
        <translation>Seção: perímetro U = %1 m, área da ponta Ap = %2 m²</translation>
    </message>
    <message>
        <source>Diameter or side: %1 m</source>
        <translation>Diâmetro ou lado: %1 m</translation>
    </message>
    <message>
        <source>U = %1 m, Ap = %2 m²</source>
        <translation>U = %1 m, Ap = %2 m²</translation>
    </message>
    <message>
        <source>Global safety factor FS: %1</source>
        <translation>Fator de segurança global FS: %1</translation>
    </message>
    <message>
        <source>Methods: %1</source>
        <translation>Métodos: %1</translation>
    </message>
    <message>
        <source>%1 point N: %2</source>
        <translation>%1, N da ponta: %2</translation>
    </message>
    <message>
        <source>at the tip (layer L)</source>
        <translation>na ponta (camada L)</translation>
    </message>
    <message>
        <source>the layer below the tip (L + 1)</source>
        <translation>a camada abaixo da ponta (L + 1)</translation>
    </message>
    <message>
        <source>%1 F1/F2: %2</source>
        <translation>%1, F1/F2: %2</translation>
    </message>
    <message>
        <source>current values</source>
        <translation>valores atuais</translation>
    </message>
    <message>
        <source>1975 pairs</source>
        <translation>pares de 1975</translation>
    </message>
    <message>
        <source>%1 N cap: %2</source>
        <translation>%1, limite de N: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Structural working load: %1 kN</source>
        <translation>Carga estrutural admissível: %1 kN</translation>
    </message>
    <message>
        <source>Structural working load: not known, not checked</source>
        <translation>Carga estrutural admissível: não conhecida, não verificada</translation>
    </message>
    <message>
        <source>Layer i covers depth i−1 to i m and carries the SPT N measured at i m; a tip at L m sits in layer L. Loads in kN, lengths in m.</source>
        <translation>A camada i vai de i−1 a i m de profundidade e leva o N do SPT medido a i m; uma ponta a L m fica na camada L. Cargas em kN, comprimentos em m.</translation>
    </message>
    <message>
        <source>Aoki-Velloso: Rl = Σ U·(α/100)·K·N/F2·1 m over layers 1 to L; Rp = K·N·Ap/F1 with the K and N of the tip&apos;s layer L (or of the layer below it, as set); N capped as set in both; K in kPa, α in %; R = Rl + Rp; Pa = R/FS.</source>
        <translation>Aoki-Velloso: Rl = Σ U·(α/100)·K·N/F2·1 m nas camadas 1 a L; Rp = K·N·Ap/F1 com o K e o N da camada L da ponta (ou da camada abaixo dela, conforme configurado); N limitado conforme configurado em ambos; K em kPa, α em %; R = Rl + Rp; Pa = R/FS.</translation>
    </message>
    <message>
        <source>Décourt-Quaresma: Rp = α·C·Np·Ap with Np the mean N (uncapped) of the layers L−1, L and L+1 that exist; Rl = 10·(NL/3 + 1)·U·Σβ·1 m with NL the mean of N clipped to [3, cap] over layers 1 to L−2 (1 to L when L ≤ 2), the cap 50 for precast, steel, Franki and bentonite-bored piles and 15 for bored, CFA, root and injected piles; Pa = R/FS, and with partial factors Pa = Rp/4 + Rl/1.3. The point N rule, the factor set and the N cap above apply to Aoki-Velloso only.</source>
        <translation>Décourt-Quaresma: Rp = α·C·Np·Ap com Np a média de N (sem limite) das camadas L−1, L e L+1 existentes; Rl = 10·(NL/3 + 1)·U·Σβ·1 m com NL a média de N restrito a [3, limite] nas camadas 1 a L−2 (1 a L quando L ≤ 2), com limite 50 para estacas pré-moldadas, metálicas, Franki e escavadas com bentonita e 15 para estacas escavadas, hélice contínua, raiz e injetadas; Pa = R/FS e, com fatores parciais, Pa = Rp/4 + Rl/1,3. A regra do N da ponta, o conjunto de fatores e o limite de N acima valem só para Aoki-Velloso.</translation>
    </message>
    <message>
        <source>Teixeira: Rp = α·Np·Ap with α (kPa) by the tip&apos;s soil and the pile family, Np the mean N of the tests from 4D above the tip to 1D below it; Rl = β·NL·U·L with β (kPa) by pile family, NL the mean N of layers 1 to L and L the metres of them that bear; no N cap, rows outside 4 &lt; N &lt; 40 flagged; Pa = R/FS, and for bored piles Pa = Rp/4 + Rl/1.5. A pile type or tip soil the method has no coefficient for gets no row.</source>
        <translation>Teixeira: Rp = α·Np·Ap com α (kPa) pelo solo da ponta e pela família da estaca, Np a média de N dos ensaios de 4D acima da ponta a 1D abaixo dela; Rl = β·NL·U·L com β (kPa) pela família da estaca, NL a média de N das camadas 1 a L e L os metros delas que resistem; sem limite de N, linhas fora de 4 &lt; N &lt; 40 marcadas; Pa = R/FS e, para estacas escavadas, Pa = Rp/4 + Rl/1,5. Um tipo de estaca ou solo da ponta para o qual o método não tem coeficiente não tem linha.</translation>
    </message>
    <message>
        <source>Base cleaning: specified and checked (the 1.25·Rl criterion does not apply)</source>
        <translation>Limpeza da ponta: especificada e verificada (o critério 1,25·Rl não se aplica)</translation>
    </message>
    <message>
        <source>Base cleaning: not declared (the 1.25·Rl criterion applies)</source>
        <translation>Limpeza da ponta: não declarada (aplica-se o critério 1,25·Rl)</translation>
    </message>
    <message>
        <source>Practice varies in which N is taken at the point and in N caps: this design uses the settings listed in the summary.</source>
        <translation>A prática varia quanto ao N adotado na ponta e aos limites de N: este projeto usa as configurações listadas no resumo.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthWindow</name>
    <message>
        <source>Capacity by depth</source>
        <translation>Capacidade por profundidade</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Start a new project in a window of its own</source>
        <translation>Iniciar um novo projeto em uma janela própria</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open a project, CSV or AGS4 file</source>
        <translation>Abrir um arquivo de projeto, CSV ou AGS4</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Salvar o projeto</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Salvar o projeto com um novo nome</translation>
    </message>
    <message>
        <source>&amp;Import Boreholes…</source>
        <translation>&amp;Importar sondagens…</translation>
    </message>
    <message>
        <source>Add the boreholes of a CSV, AGS4 or project file</source>
        <translation>Adicionar as sondagens de um arquivo CSV, AGS4 ou de projeto</translation>
    </message>
    <message>
        <source>Export Results as &amp;CSV…</source>
        <translation>&amp;Exportar resultados em CSV…</translation>
    </message>
    <message>
        <source>Write the results of every borehole to a CSV file</source>
        <translation>Gravar os resultados de todas as sondagens em um arquivo CSV</translation>
    </message>
    <message>
        <source>Export &amp;PDF Report…</source>
        <translation>Exportar relatório &amp;PDF…</translation>
    </message>
    <message>
        <source>Write the design report of the project or of the current borehole</source>
        <translation>Gravar o relatório de projeto, de todo o projeto ou da sondagem atual</translation>
    </message>
    <message>
        <source>Edit the project&apos;s title block: client, job number, site, engineer, checker, revision and date</source>
        <translation>Editar o carimbo do projeto: cliente, número do trabalho, terreno, engenheiro, verificador, revisão e data</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guia do usuário</translation>
    </message>
    <message>
        <source>Open this window&apos;s chapter of the user guide</source>
        <translation>Abrir o capítulo desta janela no guia do usuário</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation>Desfazer a última edição</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation>Refazer a última edição desfeita</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text</source>
        <translation>Copiar as células selecionadas como texto separado por tabulações</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Clear Cell&amp;s</source>
        <translation>Li&amp;mpar células</translation>
    </message>
    <message>
        <source>Empty the selected soil and N cells</source>
        <translation>Esvaziar as células de solo e N selecionadas</translation>
    </message>
    <message>
        <source>Add &amp;Layer</source>
        <translation>&amp;Adicionar camada</translation>
    </message>
    <message>
        <source>Add a layer at the bottom of the borehole</source>
        <translation>Adicionar uma camada na base da sondagem</translation>
    </message>
    <message>
        <source>Remo&amp;ve Last Layer</source>
        <translation>Remover úl&amp;tima camada</translation>
    </message>
    <message>
        <source>Remove the bottom layer of the borehole</source>
        <translation>Remover a camada da base da sondagem</translation>
    </message>
    <message>
        <source>New &amp;Borehole</source>
        <translation>&amp;Nova sondagem</translation>
    </message>
    <message>
        <source>Add an empty borehole to the project</source>
        <translation>Adicionar uma sondagem vazia ao projeto</translation>
    </message>
    <message>
        <source>Remove Bore&amp;hole</source>
        <translation>Remo&amp;ver sondagem</translation>
    </message>
    <message>
        <source>Remove the current borehole from the project</source>
        <translation>Remover a sondagem atual do projeto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Borehole</source>
        <translation>Sondagem</translation>
    </message>
    <message>
        <source>S&amp;ite</source>
        <translation>&amp;Terreno</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>%1[*] — Capacity by depth — Tarvik</source>
        <translation>%1[*] — Capacidade por profundidade — Tarvik</translation>
    </message>
    <message>
        <source>The user guide could not be opened in a browser.
It is at:
%1</source>
        <translation>Não foi possível abrir o guia do usuário em um navegador.
Ele está em:
%1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Projects and boreholes</source>
        <translation>Projetos e sondagens</translation>
    </message>
    <message>
        <source>Project Prop&amp;erties…</source>
        <translation>Propriedades do pro&amp;jeto…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Export Results as E&amp;xcel Workbook…</source>
        <translation>Exportar resultados em pasta de trabalho do E&amp;xcel…</translation>
    </message>
    <message>
        <source>Write every borehole&apos;s log and results, the site and the pile to an Excel workbook (.xlsx)</source>
        <translation>Grava o perfil e os resultados de cada sondagem, o terreno e a estaca numa pasta de trabalho do Excel (.xlsx)</translation>
    </message>
    <message>
        <source>Export Plan as &amp;DXF…</source>
        <translation>Exportar plano em &amp;DXF…</translation>
    </message>
    <message>
        <source>Write the foundation plan&apos;s drawing (columns, caps, piles and labels) to a DXF file for CAD</source>
        <translation>Gravar o desenho do plano de fundações (pilares, blocos, estacas e rótulos) num arquivo DXF para o CAD</translation>
    </message>
    <message>
        <source>Paste cells copied from a spreadsheet into the table with the focus: a borehole&apos;s soil and N, or the plan&apos;s columns or candidates</source>
        <translation>Colar células copiadas de uma planilha na tabela com o foco: o solo e o N de uma sondagem, ou os pilares ou as candidatas do plano</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Paste goes into the borehole table or the plan&apos;s columns or candidates: click a cell first</source>
        <translation>Colar vai para a tabela da sondagem ou para os pilares ou as candidatas do plano: clique numa célula antes</translation>
    </message>
    <message>
        <source>Export Plan as Excel &amp;Workbook…</source>
        <translation>Exportar p&amp;lano em pasta de trabalho do Excel…</translation>
    </message>
    <message>
        <source>Write the foundation plan&apos;s schedule, totals and each column&apos;s piles to an Excel workbook (.xlsx)</source>
        <translation>Gravar a tabela de estacas, os totais e as estacas de cada pilar do plano de fundações numa pasta de trabalho do Excel (.xlsx)</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DesktopDepthPrompts</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Salvar as alterações em %1 antes de fechar?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Suas alterações serão perdidas se você não as salvar.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Não salvar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>All %1 boreholes</source>
        <translation>Todas as %1 sondagens</translation>
    </message>
    <message>
        <source>The current borehole (%1)</source>
        <translation>A sondagem atual (%1)</translation>
    </message>
    <message>
        <source>Export PDF Report</source>
        <translation>Exportar relatório PDF</translation>
    </message>
    <message>
        <source>The report &amp;shows:</source>
        <translation>O relatório &amp;mostra:</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>&amp;Idioma do relatório:</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DocumentPlan</name>
    <message>
        <source>Every column needs a name.</source>
        <translation>Todo pilar precisa de um nome.</translation>
    </message>
    <message>
        <source>There is a column %1 already: give each column a name of its own.</source>
        <translation>Já existe um pilar %1: dê a cada pilar um nome próprio.</translation>
    </message>
    <message>
        <source>Column %1: every number must be finite.</source>
        <translation>Pilar %1: todo número deve ser finito.</translation>
    </message>
    <message>
        <source>A candidate pile is a circle or a square.</source>
        <translation>Uma estaca candidata é circular ou quadrada.</translation>
    </message>
    <message>
        <source>The size of a candidate pile must be above 0 m.</source>
        <translation>A dimensão de uma estaca candidata deve ser maior que 0 m.</translation>
    </message>
    <message>
        <source>%1: the structural working load must be above 0 kN (from the producer&apos;s catalogue or the structural design); none is assumed.</source>
        <translation>%1: a carga estrutural admissível deve ser maior que 0 kN (do catálogo do fabricante ou do projeto estrutural); nenhuma é suposta.</translation>
    </message>
    <message>
        <source>%1: the price per metre must be 0 or more, or empty for none.</source>
        <translation>%1: o preço por metro deve ser 0 ou mais, ou vazio para nenhum.</translation>
    </message>
    <message>
        <source>%1 is a candidate already: give each pile, shape and size once.</source>
        <translation>%1 já é uma candidata: dê cada estaca, forma e dimensão uma só vez.</translation>
    </message>
    <message>
        <source>Change the plan&apos;s settings</source>
        <translation>Alterar os parâmetros do plano</translation>
    </message>
    <message>
        <source>No plan: %1 does not read as a number yet.</source>
        <translation>Sem plano: %1 ainda não se lê como número.</translation>
    </message>
    <message>
        <source>No plan: %1: %2.</source>
        <translation>Sem plano: %1: %2.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Evaluation</name>
    <message>
        <source>The factor of safety %1 is below %2, the value NBR 6122 gives for semi-empirical methods.</source>
        <translation>O fator de segurança %1 é menor que %2, o valor que a NBR 6122 dá para métodos semiempíricos.</translation>
    </message>
    <message>
        <source>layer %1: soil %2 is none of the %3 soils</source>
        <translation>camada %1: o solo %2 não é nenhum dos %3 solos</translation>
    </message>
    <message>
        <source>layer %1: N %2 is not a number of 0 or more</source>
        <translation>camada %1: N %2 não é um número igual ou maior que 0</translation>
    </message>
    <message>
        <source>it has no layers</source>
        <translation>ela não tem camadas</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::FileFormats</name>
    <message>
        <source>Borehole CSV</source>
        <translation>CSV de sondagens</translation>
    </message>
    <message>
        <source>AGS4</source>
        <translation>AGS4</translation>
    </message>
    <message>
        <source>Tarvik projects</source>
        <translation>Projetos do Tarvik</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Planilhas</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Governing</name>
    <message>
        <source>R/FS</source>
        <translation>R/FS</translation>
    </message>
    <message>
        <source>1.25·Rl: NBR 6122 (ABNT 2010, item 8.2.1.2) limits the allowable load of bored piles to 1.25 times the shaft friction; it applies to this pile (%1) as a bored pile.</source>
        <translation>1,25·Rl: a NBR 6122 (ABNT 2010, item 8.2.1.2) limita a carga admissível de estacas escavadas a 1,25 vez o atrito lateral; vale para esta estaca (%1) como estaca escavada.</translation>
    </message>
    <message>
        <source>Partial factors</source>
        <translation>Fatores parciais</translation>
    </message>
    <message>
        <source>1.25·Rl</source>
        <translation>1,25·Rl</translation>
    </message>
    <message>
        <source>Structural</source>
        <translation>Estrutural</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ImportSummaryDialog</name>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message numerus="yes">
        <source>%n borehole(s) read</source>
        <translation>
            <numerusform>%n sondagem lida</numerusform>
            <numerusform>%n sondagens lidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n error(s): each refuses its borehole; the others are imported)</source>
        <translation>
            <numerusform>(%n erro: ele recusa a sua sondagem; as outras são importadas)</numerusform>
            <numerusform>(%n erros: cada um recusa a sua sondagem; as outras são importadas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Lidas: %1</translation>
    </message>
    <message>
        <source>… and more errors, not listed.</source>
        <translation>… e mais erros, não listados.</translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation>&amp;Detalhes:</translation>
    </message>
    <message>
        <source>These soil texts name none of the soils. Choose what each is, for this and later imports of the project; a text left unmapped refuses its borehole.</source>
        <translation>Estes textos de solo não nomeiam nenhum dos solos. Escolha o que cada um é, para esta e as próximas importações do projeto; um texto deixado sem mapeamento recusa a sua sondagem.</translation>
    </message>
    <message>
        <source>(leave unmapped)</source>
        <translation>(deixar sem mapeamento)</translation>
    </message>
    <message>
        <source>Soil for %1</source>
        <translation>Solo para %1</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1 (refused: see the details)</source>
        <translation>%1 (recusada: veja os detalhes)</translation>
    </message>
    <message>
        <source>&amp;Boreholes to import (%1 in the file):</source>
        <translation>&amp;Sondagens a importar (%1 no arquivo):</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Marcar &amp;todas</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>Des&amp;marcar todas</translation>
    </message>
    <message>
        <source>&amp;Sheet:</source>
        <translation>&amp;Planilha:</translation>
    </message>
    <message>
        <source>(another sheet is read when you import, and shown first)</source>
        <translation>(outra planilha é lida ao importar, e mostrada antes)</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::LayerFlags</name>
    <message>
        <source>extrapolated</source>
        <translation>extrapolado</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>interpolado</translation>
    </message>
    <message>
        <source>No test in this metre: N interpolated between the tests above and below</source>
        <translation>Sem ensaio neste metro: N interpolado entre os ensaios acima e abaixo</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>sem ensaio</translation>
    </message>
    <message>
        <source>No test in this metre and none near enough: no shaft resistance, not a tip</source>
        <translation>Sem ensaio neste metro nem próximo o bastante: sem atrito lateral, não serve de ponta</translation>
    </message>
    <message>
        <source>lower of two</source>
        <translation>menor de dois</translation>
    </message>
    <message>
        <source>Two tests in this metre: the lower N is used</source>
        <translation>Dois ensaios neste metro: usa-se o menor N</translation>
    </message>
    <message>
        <source>sank</source>
        <translation>afundou</translation>
    </message>
    <message>
        <source>The sampler sank under the weight of the rods and hammer: N = 0</source>
        <translation>O amostrador afundou sob o peso das hastes e do martelo: N = 0</translation>
    </message>
    <message>
        <source>described</source>
        <translation>descrito</translation>
    </message>
    <message>
        <source>Soil read from the description</source>
        <translation>Solo lido da descrição</translation>
    </message>
    <message>
        <source>mapped</source>
        <translation>mapeado</translation>
    </message>
    <message>
        <source>Soil from the project&apos;s soil mapping</source>
        <translation>Solo do mapeamento de solos do projeto</translation>
    </message>
    <message>
        <source>taken as soil</source>
        <translation>tomado como solo</translation>
    </message>
    <message>
        <source>A stratum outside the soils, taken as the soil shown</source>
        <translation>Um estrato fora dos solos, tomado como o solo indicado</translation>
    </message>
    <message>
        <source>no resistance</source>
        <translation>sem resistência</translation>
    </message>
    <message>
        <source>A stratum that bears nothing (made ground, peat ...): no shaft resistance, not a tip</source>
        <translation>Um estrato que não resiste (aterro, turfa ...): sem atrito lateral, não serve de ponta</translation>
    </message>
    <message>
        <source>recoded</source>
        <translation>recodificado</translation>
    </message>
    <message>
        <source>Read from text that was not UTF-8, as Windows-1252: check its accents</source>
        <translation>Lido de um texto que não era UTF-8, como Windows-1252: confira os acentos</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>de cima</translation>
    </message>
    <message>
        <source>No sample from this metre: the soil is that of the metre above, whose sampler was driven into it</source>
        <translation>Nenhuma amostra deste metro: o solo é o do metro acima, cujo amostrador foi cravado nele</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Every layer of every borehole: %1.</source>
        <translation>Todas as camadas de todas as sondagens: %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>N extrapolated from an incomplete test: blows × 300 mm / penetration (mm)</source>
        <translation>N extrapolado de um ensaio incompleto: golpes × 30 cm / penetração (cm)</translation>
    </message>
    <message>
        <source>seating refusal</source>
        <translation>impenetrável na cravação inicial</translation>
    </message>
    <message>
        <source>The test met refusal in its seating drive and has no test-drive blows: read as no test</source>
        <translation>O ensaio atingiu o impenetrável na cravação inicial e não tem golpes na cravação do ensaio: lido como sem ensaio</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::LoadDepthChart</name>
    <message>
        <source>Governing allowable load (kN)</source>
        <translation>Carga admissível determinante (kN)</translation>
    </message>
    <message>
        <source>Tip depth (m)</source>
        <translation>Profundidade da ponta (m)</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PilePanel</name>
    <message>
        <source>Pile and methods</source>
        <translation>Estaca e métodos</translation>
    </message>
    <message>
        <source>Pile &amp;type</source>
        <translation>Tipo &amp;de estaca</translation>
    </message>
    <message>
        <source>Pile type</source>
        <translation>Tipo de estaca</translation>
    </message>
    <message>
        <source>Circle, diameter D</source>
        <translation>Circular, diâmetro D</translation>
    </message>
    <message>
        <source>Square, side B</source>
        <translation>Quadrada, lado B</translation>
    </message>
    <message>
        <source>Perimeter U and area Ap</source>
        <translation>Perímetro U e área Ap</translation>
    </message>
    <message>
        <source>Sectio&amp;n</source>
        <translation>Seçã&amp;o</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Si&amp;ze D</source>
        <translation>D&amp;imensão D</translation>
    </message>
    <message>
        <source>Diameter D in metres</source>
        <translation>Diâmetro D em metros</translation>
    </message>
    <message>
        <source>Perimeter &amp;U</source>
        <translation>Perímetro &amp;U</translation>
    </message>
    <message>
        <source>Perimeter U in metres</source>
        <translation>Perímetro U em metros</translation>
    </message>
    <message>
        <source> m²</source>
        <translation> m²</translation>
    </message>
    <message>
        <source>Point &amp;area Ap</source>
        <translation>Área da &amp;ponta Ap</translation>
    </message>
    <message>
        <source>Point area Ap in square metres</source>
        <translation>Área da ponta Ap em metros quadrados</translation>
    </message>
    <message>
        <source>Safety factor F&amp;S</source>
        <translation>&amp;Fator de segurança FS</translation>
    </message>
    <message>
        <source>Global safety factor FS</source>
        <translation>Fator de segurança global FS</translation>
    </message>
    <message>
        <source>All methods</source>
        <translation>Todos os métodos</translation>
    </message>
    <message>
        <source>&amp;Methods</source>
        <translation>&amp;Métodos</translation>
    </message>
    <message>
        <source>Methods shown</source>
        <translation>Métodos mostrados</translation>
    </message>
    <message>
        <source>At the tip (layer L)</source>
        <translation>Na ponta (camada L)</translation>
    </message>
    <message>
        <source>Below the tip (layer L + 1)</source>
        <translation>Abaixo da ponta (camada L + 1)</translation>
    </message>
    <message>
        <source>Point N &amp;rule</source>
        <translation>&amp;Regra do N da ponta</translation>
    </message>
    <message>
        <source>%1 point N rule</source>
        <translation>Regra do N da ponta de %1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atuais</translation>
    </message>
    <message>
        <source>1975 (six-layer window)</source>
        <translation>1975 (janela de seis camadas)</translation>
    </message>
    <message>
        <source>%1 factor set</source>
        <translation>Conjunto de fatores de %1</translation>
    </message>
    <message>
        <source>Cap N (%1)</source>
        <translation>Limitar N (%1)</translation>
    </message>
    <message>
        <source>N cap</source>
        <translation>Limite de N</translation>
    </message>
    <message>
        <source>Base c&amp;leaning specified and checked</source>
        <translation>Limpe&amp;za da ponta especificada e verificada</translation>
    </message>
    <message>
        <source>Base cleaning specified and checked</source>
        <translation>Limpeza da ponta especificada e verificada</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>não conhecida</translation>
    </message>
    <message>
        <source>The pile&apos;s structural working load, from the producer&apos;s catalogue or the structural design. Leave it empty when it is not known: the structural load is then not checked.</source>
        <translation>A carga estrutural admissível da estaca, do catálogo do fabricante ou do projeto estrutural. Deixe vazio quando não for conhecida: a carga estrutural então não é verificada.</translation>
    </message>
    <message>
        <source>Structural &amp;working load (kN)</source>
        <translation>Carga estrutural admissí&amp;vel (kN)</translation>
    </message>
    <message>
        <source>Structural working load in kN</source>
        <translation>Carga estrutural admissível em kN</translation>
    </message>
    <message>
        <source>Tar&amp;get load</source>
        <translation>&amp;Carga de projeto</translation>
    </message>
    <message>
        <source>Show a target load</source>
        <translation>Mostrar uma carga de projeto</translation>
    </message>
    <message>
        <source> kN</source>
        <translation> kN</translation>
    </message>
    <message>
        <source>Target load in kN</source>
        <translation>Carga de projeto em kN</translation>
    </message>
    <message>
        <source> m below</source>
        <translation> m abaixo</translation>
    </message>
    <message>
        <source>The recommended length is the shortest whose governing allowable load reaches the target and stays at or above it for every deeper tip down to this depth below it (or the end of the log).</source>
        <translation>O comprimento recomendado é o menor cuja carga admissível determinante atinge a carga de projeto e se mantém igual ou acima dela para toda ponta mais profunda até esta profundidade abaixo dele (ou o fim do perfil).</translation>
    </message>
    <message>
        <source>&amp;Keep target for</source>
        <translation>Manter a car&amp;ga por</translation>
    </message>
    <message>
        <source>Depth below the recommended tip that must keep the target, in metres</source>
        <translation>Profundidade abaixo da ponta recomendada que deve manter a carga de projeto, em metros</translation>
    </message>
    <message>
        <source>it must be above 0</source>
        <translation>deve ser maior que 0</translation>
    </message>
    <message>
        <source>Si&amp;ze B</source>
        <translation>D&amp;imensão B</translation>
    </message>
    <message>
        <source>Side B in metres</source>
        <translation>Lado B em metros</translation>
    </message>
    <message>
        <source>Si&amp;ze D or B</source>
        <translation>D&amp;imensão D ou B</translation>
    </message>
    <message>
        <source>Diameter or side in metres, 0 when not known</source>
        <translation>Diâmetro ou lado em metros, 0 quando não conhecido</translation>
    </message>
    <message>
        <source>NBR 6122 (ABNT 2010, item 8.2.1.2): the allowable load of a bored pile is at most 1.25 times its shaft resistance at failure (1.25 Rl) unless the base cleaning is specified and checked. Tick this only when it is.</source>
        <translation>NBR 6122 (ABNT 2010, item 8.2.1.2): a carga admissível de uma estaca escavada é no máximo 1,25 vez o seu atrito lateral na ruptura (1,25·Rl), a menos que a limpeza da ponta seja especificada e verificada. Marque somente quando for.</translation>
    </message>
    <message>
        <source>Only for bored types: NBR 6122 (ABNT 2010, item 8.2.1.2) limits their allowable load to 1.25 Rl unless the base cleaning is specified and checked; this pile type has no such limit.</source>
        <translation>Somente para estacas escavadas: a NBR 6122 (ABNT 2010, item 8.2.1.2) limita a sua carga admissível a 1,25·Rl, a menos que a limpeza da ponta seja especificada e verificada; este tipo de estaca não tem esse limite.</translation>
    </message>
    <message>
        <source>F&amp;1/F2 factors</source>
        <translation>Fatores F&amp;1/F2</translation>
    </message>
    <message>
        <source>&amp;Cap N at</source>
        <translation>&amp;Limitar N em</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PileTypes</name>
    <message>
        <source>Precast concrete</source>
        <translation>Pré-moldada de concreto</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Metálica</translation>
    </message>
    <message>
        <source>Franki</source>
        <translation>Franki</translation>
    </message>
    <message>
        <source>Bored</source>
        <translation>Escavada</translation>
    </message>
    <message>
        <source>Continuous flight auger (CFA)</source>
        <translation>Hélice contínua</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Raiz</translation>
    </message>
    <message>
        <source>Omega</source>
        <translation>Ômega</translation>
    </message>
    <message>
        <source>Strauss</source>
        <translation>Strauss</translation>
    </message>
    <message>
        <source>Bored with bentonite</source>
        <translation>Escavada com bentonita</translation>
    </message>
    <message>
        <source>Injected under high pressure</source>
        <translation>Injetada sob alta pressão</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Plan</name>
    <message>
        <source>square</source>
        <translation>quadrada</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>circular</translation>
    </message>
    <message>
        <source>%1, %2 %3 m</source>
        <translation>%1, %2 %3 m</translation>
    </message>
    <message>
        <source>the piles have no lever arm about the axis of a moment</source>
        <translation>as estacas não têm braço de alavanca em torno do eixo de um momento</translation>
    </message>
    <message>
        <source>a pile takes %1 kN in tension (no uplift rule is applied)</source>
        <translation>uma estaca recebe %1 kN de tração (nenhuma regra de arrancamento é aplicada)</translation>
    </message>
    <message>
        <source>the most loaded pile takes %1 kN, above the structural working load of %2 kN</source>
        <translation>a estaca mais carregada recebe %1 kN, acima da carga estrutural admissível de %2 kN</translation>
    </message>
    <message>
        <source>the most loaded pile takes %1 kN; no tip carries more than %2 kN</source>
        <translation>a estaca mais carregada recebe %1 kN; nenhuma ponta suporta mais de %2 kN</translation>
    </message>
    <message>
        <source>no capacity by depth for this pile here</source>
        <translation>sem capacidade por profundidade para esta estaca aqui</translation>
    </message>
    <message>
        <source>The plan has no columns.</source>
        <translation>O plano não tem pilares.</translation>
    </message>
    <message>
        <source>The plan has no candidate piles.</source>
        <translation>O plano não tem estacas candidatas.</translation>
    </message>
    <message>
        <source>Some candidates have a price per metre and others do not: give every candidate its price, or none.</source>
        <translation>Algumas candidatas têm preço por metro e outras não: dê o preço de todas as candidatas, ou de nenhuma.</translation>
    </message>
    <message>
        <source>No chosen method computes for any of the candidate piles.</source>
        <translation>Nenhum método escolhido calcula para qualquer das estacas candidatas.</translation>
    </message>
    <message>
        <source>The site has no characteristic values: choose its boreholes.</source>
        <translation>O terreno não tem valores característicos: escolha as suas sondagens.</translation>
    </message>
    <message>
        <source>No borehole has both coordinates and results: the nearest borehole cannot be found.</source>
        <translation>Nenhuma sondagem tem coordenadas e resultados: não é possível achar a sondagem mais próxima.</translation>
    </message>
    <message>
        <source>The cut-off depth must be 0 or more.</source>
        <translation>A cota de arrasamento deve ser 0 ou mais.</translation>
    </message>
    <message>
        <source>The cap height must be above 0.</source>
        <translation>A altura do bloco deve ser maior que 0.</translation>
    </message>
    <message>
        <source>The edge distance must be above 0.</source>
        <translation>A distância à borda deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Prices and costs must be 0 or more.</source>
        <translation>Preços e custos devem ser 0 ou mais.</translation>
    </message>
    <message>
        <source>The group efficiency must be above 0 and at most 1.</source>
        <translation>A eficiência do grupo deve ser maior que 0 e no máximo 1.</translation>
    </message>
    <message>
        <source>The hold depth must be 0 or more.</source>
        <translation>A profundidade de garantia deve ser 0 ou mais.</translation>
    </message>
    <message>
        <source>The spacing factor of %1 piles must be at least %2.</source>
        <translation>O fator de espaçamento das estacas %1 deve ser pelo menos %2.</translation>
    </message>
    <message>
        <source>The edge distance (%1 m) is less than half the size of the candidate %2: its piles would stand out of the cap.</source>
        <translation>A distância à borda (%1 m) é menor que a metade da dimensão da candidata %2: as suas estacas ficariam fora do bloco.</translation>
    </message>
    <message>
        <source>A cap price or a cost per pile is given, but no candidate has a price per metre: give every candidate its price, or no price at all.</source>
        <translation>Foi dado um preço do bloco ou um custo por estaca, mas nenhuma candidata tem preço por metro: dê o preço de todas as candidatas, ou nenhum preço.</translation>
    </message>
    <message>
        <source>a tie, which goes to fewer piles, then shorter ones, then the smaller size, then the candidates&apos; order</source>
        <translation>um empate, que fica com menos estacas, depois com as mais curtas, depois com a menor dimensão, depois com a ordem das candidatas</translation>
    </message>
    <message>
        <source>the same cost: %1</source>
        <translation>o mesmo custo: %1</translation>
    </message>
    <message>
        <source>costs %1 more</source>
        <translation>custa %1 a mais</translation>
    </message>
    <message>
        <source>%1 m more pile</source>
        <translation>%1 m de estaca a mais</translation>
    </message>
    <message>
        <source>the same pile length, %1 m3 more cap concrete</source>
        <translation>o mesmo comprimento de estacas, %1 m3 de concreto de bloco a mais</translation>
    </message>
    <message>
        <source>the same pile length and cap concrete: %1</source>
        <translation>o mesmo comprimento de estacas e o mesmo concreto de bloco: %1</translation>
    </message>
    <message>
        <source>The cap height must be 0 (not given yet) or more.</source>
        <translation>A altura do bloco deve ser 0 (ainda não informada) ou mais.</translation>
    </message>
    <message>
        <source>The edge distance must be 0 (not given yet) or more.</source>
        <translation>A distância à borda deve ser 0 (ainda não informada) ou mais.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PlanCandidatesModel</name>
    <message>
        <source>square</source>
        <translation>quadrada</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>circular</translation>
    </message>
    <message>
        <source>Pile type</source>
        <translation>Tipo de estaca</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Size (m)</source>
        <translation>Dimensão (m)</translation>
    </message>
    <message>
        <source>Structural load (kN)</source>
        <translation>Carga estrutural (kN)</translation>
    </message>
    <message>
        <source>Price per m</source>
        <translation>Preço por m</translation>
    </message>
    <message>
        <source>Spacing (m)</source>
        <translation>Espaçamento (m)</translation>
    </message>
    <message>
        <source>Paste candidates here, each row whole, to add them</source>
        <translation>Cole candidatas aqui, cada linha inteira, para adicioná-las</translation>
    </message>
    <message>
        <source>%1 × the size, at least %2 m (the settings&apos; spacing factor of the type)</source>
        <translation>%1 × a dimensão, no mínimo %2 m (o fator de espaçamento do tipo nos parâmetros)</translation>
    </message>
    <message>
        <source>Not priced</source>
        <translation>Sem preço</translation>
    </message>
    <message>
        <source>%1 is no pile type</source>
        <translation>%1 não é um tipo de estaca</translation>
    </message>
    <message>
        <source>%1 is no shape: give circle or square</source>
        <translation>%1 não é uma forma: dê circular ou quadrada</translation>
    </message>
    <message>
        <source>it is empty: give every candidate its %1</source>
        <translation>está vazia: dê a toda candidata a sua %1</translation>
    </message>
    <message>
        <source>A candidate is added whole: paste its row (pile type, shape, size, structural load and price per metre) from a spreadsheet, or add the pile panel&apos;s pile.</source>
        <translation>Uma candidata se adiciona inteira: cole a sua linha (tipo de estaca, forma, dimensão, carga estrutural e preço por metro) de uma planilha, ou adicione a estaca do painel.</translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <translation>%1, %2: %3.</translation>
    </message>
    <message>
        <source>Edit candidate %1</source>
        <translation>Editar a candidata %1</translation>
    </message>
    <message>
        <source>row %1, %2: a new candidate needs its pile type, shape, size and structural load</source>
        <translation>linha %1, %2: uma candidata nova precisa do seu tipo de estaca, forma, dimensão e carga estrutural</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <translation>linha %1, %2: %3</translation>
    </message>
    <message>
        <source>Paste candidates</source>
        <translation>Colar candidatas</translation>
    </message>
    <message>
        <source>The pile panel&apos;s pile is added as a candidate when its section is a circle or a square of a size and its structural working load is given.</source>
        <translation>A estaca do painel se adiciona como candidata quando a sua seção é circular ou quadrada com uma dimensão e a sua carga estrutural admissível é dada.</translation>
    </message>
    <message>
        <source>Add candidate</source>
        <translation>Adicionar candidata</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n candidate(s)</source>
        <translation>
            <numerusform>Remover %n candidata</numerusform>
            <numerusform>Remover %n candidatas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PlanColumnsModel</name>
    <message>
        <source>Column</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>x (m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>y (m)</source>
        <translation>y (m)</translation>
    </message>
    <message>
        <source>N (kN)</source>
        <translation>N (kN)</translation>
    </message>
    <message>
        <source>Mx (kN·m)</source>
        <translation>Mx (kN·m)</translation>
    </message>
    <message>
        <source>My (kN·m)</source>
        <translation>My (kN·m)</translation>
    </message>
    <message>
        <source>Hx (kN)</source>
        <translation>Hx (kN)</translation>
    </message>
    <message>
        <source>Hy (kN)</source>
        <translation>Hy (kN)</translation>
    </message>
    <message>
        <source>Type or paste here to add columns</source>
        <translation>Digite ou cole aqui para adicionar pilares</translation>
    </message>
    <message>
        <source>every column needs a name</source>
        <translation>todo pilar precisa de um nome</translation>
    </message>
    <message>
        <source>it is empty: give every column its %1</source>
        <translation>está vazia: dê a todo pilar o seu %1</translation>
    </message>
    <message>
        <source>Column %1, %2: %3.</source>
        <translation>Pilar %1, %2: %3.</translation>
    </message>
    <message>
        <source>Add column</source>
        <translation>Adicionar pilar</translation>
    </message>
    <message>
        <source>Edit column %1</source>
        <translation>Editar o pilar %1</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <translation>linha %1, %2: %3</translation>
    </message>
    <message>
        <source>Paste columns</source>
        <translation>Colar pilares</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n column(s)</source>
        <translation>
            <numerusform>Remover %n pilar</numerusform>
            <numerusform>Remover %n pilares</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PlanDrawing</name>
    <message>
        <source>the plan has a result for a column it does not hold</source>
        <translation>o plano tem um resultado para um pilar que não contém</translation>
    </message>
    <message>
        <source>the group of column %1 is of a pile the plan does not hold</source>
        <translation>o grupo do pilar %1 é de uma estaca que o plano não contém</translation>
    </message>
    <message>
        <source>the piles of column %1 are neither circles nor squares</source>
        <translation>as estacas do pilar %1 não são circulares nem quadradas</translation>
    </message>
    <message>
        <source>column %1 has a position or size that is not a number of at most %2 m</source>
        <translation>o pilar %1 tem uma posição ou dimensão que não é um número de no máximo %2 m</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>tip at %1 m</source>
        <translation>ponta a %1 m</translation>
    </message>
    <message>
        <source>no pile group carries this column</source>
        <translation>nenhum grupo de estacas suporta este pilar</translation>
    </message>
    <message>
        <source>the numbers&apos; locale could not be set</source>
        <translation>não foi possível definir o formato dos números</translation>
    </message>
    <message>
        <source>the drawing could not be written: %1</source>
        <translation>o desenho não pôde ser gravado: %1</translation>
    </message>
    <message>
        <source>the drawing could not be written</source>
        <translation>o desenho não pôde ser gravado</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>nenhuma pasta temporária: %1</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PlanInputModel</name>
    <message>
        <source>Nothing was pasted: %1.</source>
        <translation>Nada foi colado: %1.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the block has more columns than the table from the cell chosen. Click the cell of its first column, or copy a header line with it.</source>
        <translation>Nada foi colado: o bloco tem mais colunas que a tabela a partir da célula escolhida. Clique na célula da sua primeira coluna, ou copie uma linha de cabeçalho com ele.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was pasted:
%1</source>
        <translation>Nada foi colado:
%1</translation>
    </message>
    <message>
        <source>The columns %1 were left out: the table has none of that name.</source>
        <translation>As colunas %1 ficaram de fora: a tabela não tem nenhuma com esse nome.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PlanPainter</name>
    <message>
        <source>%1 × %2 × %2 m</source>
        <comment>piles × a square pile&apos;s side</comment>
        <translation>%1 × %2 × %2 m</translation>
    </message>
    <message>
        <source>%1 × Ø %2 m</source>
        <comment>piles × a round pile&apos;s diameter</comment>
        <translation>%1 × Ø %2 m</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>no pile group</source>
        <translation>sem grupo de estacas</translation>
    </message>
    <message>
        <source>tip %1 m</source>
        <translation>ponta %1 m</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PlanReport</name>
    <message>
        <source>Foundation plan</source>
        <translation>Plano de fundações</translation>
    </message>
    <message>
        <source>1 pile</source>
        <translation>1 estaca</translation>
    </message>
    <message>
        <source>%1 piles</source>
        <translation>%1 estacas</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <comment>a pile group: candidate, piles and layout</comment>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>Settings and assumptions</source>
        <translation>Parâmetros e hipóteses</translation>
    </message>
    <message>
        <source>The engineer&apos;s settings (no published rule gives these values; the engineer chose them):</source>
        <translation>Parâmetros do engenheiro (nenhuma regra publicada dá estes valores; o engenheiro os escolheu):</translation>
    </message>
    <message>
        <source>From published rules:</source>
        <translation>De regras publicadas:</translation>
    </message>
    <message>
        <source>Capacity by depth of each candidate:</source>
        <translation>Capacidade por profundidade de cada candidata:</translation>
    </message>
    <message>
        <source>Cut-off: %1 m below ground, the caps&apos; base; a pile&apos;s length is its tip depth less the cut-off</source>
        <translation>Arrasamento: %1 m abaixo do terreno, a base dos blocos; o comprimento de uma estaca é a profundidade da ponta menos o arrasamento</translation>
    </message>
    <message>
        <source>Cap height: %1 m</source>
        <translation>Altura do bloco: %1 m</translation>
    </message>
    <message>
        <source>Edge distance: %1 m, from a pile&apos;s axis to the cap&apos;s face</source>
        <translation>Distância à borda: %1 m, do eixo de uma estaca à face do bloco</translation>
    </message>
    <message>
        <source>Group efficiency η: %1, multiplies each pile&apos;s governing allowable load</source>
        <translation>Eficiência do grupo η: %1, multiplica a carga admissível governante de cada estaca</translation>
    </message>
    <message>
        <source>Hold depth: %1 m: a tip carries a pile&apos;s load when every tip from it down to this depth below does</source>
        <translation>Profundidade de garantia: %1 m: uma ponta suporta a carga de uma estaca quando toda ponta dela até esta profundidade abaixo a suporta</translation>
    </message>
    <message>
        <source>Cap weight: left out of each column&apos;s load</source>
        <translation>Peso do bloco: não somado à carga de cada pilar</translation>
    </message>
    <message>
        <source>Spacing of %1: %2 D, raised above the %3 D minimum</source>
        <translation>Espaçamento de %1: %2 D, aumentado acima do mínimo de %3 D</translation>
    </message>
    <message>
        <source>Prices: each candidate&apos;s price per metre (in the table of candidate piles)</source>
        <translation>Preços: o preço por metro de cada candidata (na tabela das estacas candidatas)</translation>
    </message>
    <message>
        <source>Cap concrete: %1 per m³</source>
        <translation>Concreto do bloco: %1 por m³</translation>
    </message>
    <message>
        <source>Fixed cost per pile: %1</source>
        <translation>Custo fixo por estaca: %1</translation>
    </message>
    <message>
        <source>Each column takes the cheapest group that carries it.</source>
        <translation>Cada pilar recebe o grupo mais barato que o suporta.</translation>
    </message>
    <message>
        <source>No price is given: each column takes the group of least total pile length, then of least cap concrete.</source>
        <translation>Nenhum preço foi dado: cada pilar recebe o grupo de menor comprimento total de estacas, depois de menor concreto de bloco.</translation>
    </message>
    <message>
        <source>Spacing between pile axes at least %1 D for driven precast and steel piles, %2 D for piles cast in place, never under %3 m: NBR 6122 as Alva (2007) reproduces it</source>
        <translation>Espaçamento entre eixos de estacas de pelo menos %1 D para estacas cravadas pré-moldadas e de aço, %2 D para estacas moldadas in loco, nunca menos de %3 m: NBR 6122 como Alva (2007) a reproduz</translation>
    </message>
    <message>
        <source>Cap weight: %1 kN/m³ × the cap&apos;s volume, added to each column&apos;s load (reinforced concrete, NBR 6118:2014, item 8.2.2)</source>
        <translation>Peso do bloco: %1 kN/m³ × o volume do bloco, somado à carga de cada pilar (concreto armado, NBR 6118:2014, item 8.2.2)</translation>
    </message>
    <message>
        <source>Layouts of 1 to 6 piles as the USP PEF0522 course notes and Alva (2007) draw them; no reachable source gives layouts of 7 to 9 piles (a hexagon around a centre pile, grids of 2 × 4 and 3 × 3)</source>
        <translation>Disposições de 1 a 6 estacas como as desenham as notas de aula PEF0522 da USP e Alva (2007); nenhuma fonte acessível dá disposições de 7 a 9 estacas (um hexágono em torno de uma estaca central, malhas de 2 × 4 e 3 × 3)</translation>
    </message>
    <message>
        <source>Caps of more than %1 piles are flagged (USP PEF0522 course notes)</source>
        <translation>Blocos de mais de %1 estacas são assinalados (notas de aula PEF0522 da USP)</translation>
    </message>
    <message>
        <source>Pile loads under a rigid cap: Pi = (N + W)/n + My·xi/Σx² + Mx·yi/Σy²; a pile in tension is not accepted (no uplift rule is applied); horizontal loads per pile are reported, not checked</source>
        <translation>Cargas nas estacas sob um bloco rígido: Pi = (N + W)/n + My·xi/Σx² + Mx·yi/Σy²; uma estaca tracionada não é aceita (nenhuma regra de arrancamento é aplicada); as forças horizontais por estaca são informadas, não verificadas</translation>
    </message>
    <message>
        <source>Basis: the site&apos;s characteristic values (NBR 6122) over the boreholes %1</source>
        <translation>Base: os valores característicos do terreno (NBR 6122) sobre as sondagens %1</translation>
    </message>
    <message>
        <source>Basis: each column&apos;s nearest borehole, of %1; the schedule names it with its distance</source>
        <translation>Base: a sondagem mais próxima de cada pilar, entre %1; a tabela de estacas a nomeia com a sua distância</translation>
    </message>
    <message>
        <source>Borehole %1 is left out: %2</source>
        <translation>A sondagem %1 fica de fora: %2</translation>
    </message>
    <message>
        <source>%1: no method chosen computes for it: %2</source>
        <translation>%1: nenhum método escolhido calcula para ela: %2</translation>
    </message>
    <message>
        <source>Candidate piles</source>
        <translation>Estacas candidatas</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Estaca</translation>
    </message>
    <message>
        <source>Structural working load (kN)</source>
        <translation>Carga estrutural admissível (kN)</translation>
    </message>
    <message>
        <source>Spacing (m)</source>
        <translation>Espaçamento (m)</translation>
    </message>
    <message>
        <source>Price per m</source>
        <translation>Preço por m</translation>
    </message>
    <message>
        <source>%1 (%2 D)</source>
        <translation>%1 (%2 D)</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tabela de estacas</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Borehole</source>
        <translation>Sondagem</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distância (m)</translation>
    </message>
    <message>
        <source>Piles</source>
        <translation>Estacas</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Tip (m)</source>
        <translation>Ponta (m)</translation>
    </message>
    <message>
        <source>Length (m)</source>
        <translation>Comprimento (m)</translation>
    </message>
    <message>
        <source>Max (kN)</source>
        <comment>the most loaded pile&apos;s load</comment>
        <translation>Máx. (kN)</translation>
    </message>
    <message>
        <source>Min (kN)</source>
        <comment>the least loaded pile&apos;s load</comment>
        <translation>Mín. (kN)</translation>
    </message>
    <message>
        <source>Allowable (kN)</source>
        <translation>Admissível (kN)</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>no group</source>
        <translation>sem grupo</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
    <message>
        <source>Piles: %1</source>
        <translation>Estacas: %1</translation>
    </message>
    <message>
        <source>%1: %2, %3 m</source>
        <translation>%1: %2, %3 m</translation>
    </message>
    <message>
        <source>Pile concrete: %1 m³</source>
        <translation>Concreto das estacas: %1 m³</translation>
    </message>
    <message>
        <source>Cap concrete: %1 m³</source>
        <translation>Concreto dos blocos: %1 m³</translation>
    </message>
    <message>
        <source>Cost: %1</source>
        <translation>Custo: %1</translation>
    </message>
    <message>
        <source>Columns without a group: %1</source>
        <translation>Pilares sem grupo: %1</translation>
    </message>
    <message>
        <source>Plan drawing</source>
        <translation>Desenho do plano</translation>
    </message>
    <message>
        <source>Scale 1:%1 on A4. Coordinates in metres, as the columns give them; y up.</source>
        <translation>Escala 1:%1 em A4. Coordenadas em metros, como os pilares as dão; y para cima.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Pilares</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Pilar %1</translation>
    </message>
    <message>
        <source>Position: x %1 m, y %2 m</source>
        <translation>Posição: x %1 m, y %2 m</translation>
    </message>
    <message>
        <source>Loads: N %1 kN, Mx %2 kN·m, My %3 kN·m, Hx %4 kN, Hy %5 kN</source>
        <translation>Cargas: N %1 kN, Mx %2 kN·m, My %3 kN·m, Hx %4 kN, Hy %5 kN</translation>
    </message>
    <message>
        <source>Nearest borehole: %1, %2 m away</source>
        <translation>Sondagem mais próxima: %1, a %2 m</translation>
    </message>
    <message>
        <source>No candidate carries this column. Each candidate&apos;s largest layout, and what it fails:</source>
        <translation>Nenhuma candidata suporta este pilar. A maior disposição de cada candidata, e a verificação em que falha:</translation>
    </message>
    <message>
        <source>Group: %1, spacing %2 m</source>
        <translation>Grupo: %1, espaçamento %2 m</translation>
    </message>
    <message>
        <source>Tip at %1 m, length %2 m; allowable load of a pile %3 kN (%4)</source>
        <translation>Ponta a %1 m, comprimento %2 m; carga admissível de uma estaca %3 kN (%4)</translation>
    </message>
    <message>
        <source>Cap: %1 × %2 × %3 m, %4 m³</source>
        <translation>Bloco: %1 × %2 × %3 m, %4 m³</translation>
    </message>
    <message>
        <source>Cap weight: %1 kN, added to N</source>
        <translation>Peso do bloco: %1 kN, somado a N</translation>
    </message>
    <message>
        <source>Cap weight: left out</source>
        <translation>Peso do bloco: não considerado</translation>
    </message>
    <message>
        <source>x from the column (m)</source>
        <translation>x a partir do pilar (m)</translation>
    </message>
    <message>
        <source>y from the column (m)</source>
        <translation>y a partir do pilar (m)</translation>
    </message>
    <message>
        <source>Load (kN)</source>
        <translation>Carga (kN)</translation>
    </message>
    <message>
        <source>Runner-up: %1: %2</source>
        <translation>Segunda opção: %1: %2</translation>
    </message>
    <message>
        <source>%1 in one cap, more than the %2 advised (USP PEF0522 course notes)</source>
        <translation>%1 num só bloco, mais que as %2 aconselhadas (notas de aula PEF0522 da USP)</translation>
    </message>
    <message>
        <source>Its cap overlaps that of %1: a combined cap is not designed</source>
        <translation>O seu bloco se sobrepõe ao de %1: um bloco conjunto não é dimensionado</translation>
    </message>
    <message>
        <source>Horizontal load per pile: Hx %1 kN, Hy %2 kN, not checked</source>
        <translation>Força horizontal por estaca: Hx %1 kN, Hy %2 kN, não verificada</translation>
    </message>
    <message>
        <source>Foundation plan: design report</source>
        <translation>Plano de fundações: relatório de projeto</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PlanScheduleModel</name>
    <message numerus="yes">
        <source>%1 (%n pile(s)): %2</source>
        <translation>
            <numerusform>%1 (%n estaca): %2</numerusform>
            <numerusform>%1 (%n estacas): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No candidate carries it.</source>
        <translation>Nenhuma candidata o suporta.</translation>
    </message>
    <message>
        <source>No candidate carries it: %1.</source>
        <translation>Nenhuma candidata o suporta: %1.</translation>
    </message>
    <message>
        <source>No candidate carries this column.</source>
        <translation>Nenhuma candidata suporta este pilar.</translation>
    </message>
    <message>
        <source>More piles in one cap than the %1 advised.</source>
        <translation>Mais estacas num só bloco que as %1 aconselhadas.</translation>
    </message>
    <message>
        <source>Its cap overlaps that of %1.</source>
        <translation>O seu bloco se sobrepõe ao de %1.</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Borehole</source>
        <translation>Sondagem</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distância (m)</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Estaca</translation>
    </message>
    <message>
        <source>n</source>
        <comment>piles in the group</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Tip (m)</source>
        <translation>Ponta (m)</translation>
    </message>
    <message>
        <source>Length (m)</source>
        <translation>Comprimento (m)</translation>
    </message>
    <message>
        <source>Max (kN)</source>
        <comment>the most loaded pile&apos;s load</comment>
        <translation>Máx. (kN)</translation>
    </message>
    <message>
        <source>Min (kN)</source>
        <comment>the least loaded pile&apos;s load</comment>
        <translation>Mín. (kN)</translation>
    </message>
    <message>
        <source>Allowable (kN)</source>
        <translation>Admissível (kN)</translation>
    </message>
    <message>
        <source>Max / allowable</source>
        <translation>Máx. / admissível</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PlanSettingsForm</name>
    <message>
        <source>Cut-off depth</source>
        <translation>Cota de arrasamento</translation>
    </message>
    <message>
        <source>Cut-off depth in metres below ground</source>
        <translation>Cota de arrasamento em metros abaixo do terreno</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>The caps&apos; base below ground, where the piles are cut: a pile&apos;s length is its tip depth less this, and the ground above it bears nothing.</source>
        <translation>A base dos blocos abaixo do terreno, onde as estacas são cortadas: o comprimento de uma estaca é a profundidade da sua ponta menos esta, e o solo acima dela não resiste a nada.</translation>
    </message>
    <message>
        <source>Cap height</source>
        <translation>Altura do bloco</translation>
    </message>
    <message>
        <source>Cap height in metres</source>
        <translation>Altura do bloco em metros</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>não dada</translation>
    </message>
    <message>
        <source>The engineer&apos;s: no rule gives it.</source>
        <translation>Do engenheiro: nenhuma regra a dá.</translation>
    </message>
    <message>
        <source>Edge distance</source>
        <translation>Distância à borda</translation>
    </message>
    <message>
        <source>Edge distance in metres</source>
        <translation>Distância à borda em metros</translation>
    </message>
    <message>
        <source>From a pile&apos;s axis to the cap&apos;s face; at least half a candidate&apos;s size. The engineer&apos;s: no rule gives it.</source>
        <translation>Do eixo da estaca à face do bloco; no mínimo a metade da dimensão de uma candidata. Do engenheiro: nenhuma regra a dá.</translation>
    </message>
    <message>
        <source>Add the cap&apos;s weight to N (25 kN/m³, NBR 6118)</source>
        <translation>Somar o peso do bloco a N (25 kN/m³, NBR 6118)</translation>
    </message>
    <message>
        <source>Add the cap&apos;s weight to each column&apos;s load</source>
        <translation>Somar o peso do bloco à carga de cada pilar</translation>
    </message>
    <message>
        <source>Cap concrete price per m³</source>
        <translation>Preço do concreto do bloco por m³</translation>
    </message>
    <message>
        <source>Price of cap concrete per cubic metre</source>
        <translation>Preço do concreto do bloco por metro cúbico</translation>
    </message>
    <message>
        <source>not priced</source>
        <translation>não orçado</translation>
    </message>
    <message>
        <source>Cost per pile</source>
        <translation>Custo por estaca</translation>
    </message>
    <message>
        <source>Fixed cost per pile</source>
        <translation>Custo fixo por estaca</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>A fixed cost of each pile (head trimming, a share of mobilisation), besides its price per metre.</source>
        <translation>Um custo fixo de cada estaca (arrasamento da cabeça, parte da mobilização), além do seu preço por metro.</translation>
    </message>
    <message>
        <source>Capacity by depth from</source>
        <translation>Capacidade por profundidade de</translation>
    </message>
    <message>
        <source>Capacity by depth of each column from</source>
        <translation>Capacidade por profundidade de cada pilar a partir de</translation>
    </message>
    <message>
        <source>The site&apos;s characteristic values</source>
        <translation>Os valores característicos do terreno</translation>
    </message>
    <message>
        <source>Each column&apos;s nearest borehole</source>
        <translation>A sondagem mais próxima de cada pilar</translation>
    </message>
    <message>
        <source>Hold depth</source>
        <translation>Profundidade de garantia</translation>
    </message>
    <message>
        <source>Hold depth in metres below each tip</source>
        <translation>Profundidade de garantia em metros abaixo de cada ponta</translation>
    </message>
    <message>
        <source> m below the tip</source>
        <translation> m abaixo da ponta</translation>
    </message>
    <message>
        <source>A tip carries its pile&apos;s load when the governing load stays at or above it from the tip down to this depth below (the tips that exist), as for the recommended length.</source>
        <translation>Uma ponta suporta a carga da sua estaca quando a carga governante fica igual ou acima dela da ponta até esta profundidade abaixo (as pontas que existem), como para o comprimento recomendado.</translation>
    </message>
    <message>
        <source>Group efficiency η</source>
        <translation>Eficiência do grupo η</translation>
    </message>
    <message>
        <source>Group efficiency</source>
        <translation>Eficiência do grupo</translation>
    </message>
    <message>
        <source>Multiplies each pile&apos;s governing allowable load (not its structural load). The engineer&apos;s; 1 takes none.</source>
        <translation>Multiplica a carga admissível governante de cada estaca (não a sua carga estrutural). Do engenheiro; 1 não reduz nada.</translation>
    </message>
    <message>
        <source>Spacing factor (× D), at least NBR 6122&apos;s</source>
        <translation>Fator de espaçamento (× D), no mínimo o da NBR 6122</translation>
    </message>
    <message>
        <source>Spacing factor of %1 piles</source>
        <translation>Fator de espaçamento das estacas %1</translation>
    </message>
    <message>
        <source>it must be 0 or more</source>
        <translation>deve ser 0 ou mais</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PlanView</name>
    <message>
        <source>Plan summary</source>
        <translation>Resumo do plano</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Pilares</translation>
    </message>
    <message>
        <source>Candidates</source>
        <translation>Candidatas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Columns of the building</source>
        <translation>Pilares do edifício</translation>
    </message>
    <message>
        <source>Candidate piles</source>
        <translation>Estacas candidatas</translation>
    </message>
    <message>
        <source>Add Column</source>
        <translation>Adicionar pilar</translation>
    </message>
    <message>
        <source>Add a column at the bottom of the table; or paste the columns from a spreadsheet (Ctrl+V)</source>
        <translation>Adicionar um pilar no fim da tabela; ou cole os pilares de uma planilha (Ctrl+V)</translation>
    </message>
    <message>
        <source>Remove Columns</source>
        <translation>Remover pilares</translation>
    </message>
    <message>
        <source>Remove the selected columns</source>
        <translation>Remover os pilares selecionados</translation>
    </message>
    <message>
        <source>Add the Panel&apos;s Pile</source>
        <translation>Adicionar a estaca do painel</translation>
    </message>
    <message>
        <source>Add the pile of the pile panel (its type, section and structural working load) as a candidate; or paste the candidates from a spreadsheet (Ctrl+V)</source>
        <translation>Adicionar a estaca do painel (o seu tipo, seção e carga estrutural admissível) como candidata; ou cole as candidatas de uma planilha (Ctrl+V)</translation>
    </message>
    <message>
        <source>Remove Candidates</source>
        <translation>Remover candidatas</translation>
    </message>
    <message>
        <source>Remove the selected candidates</source>
        <translation>Remover as candidatas selecionadas</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Show the whole plan (Home); the wheel zooms, a drag pans</source>
        <translation>Mostrar o plano inteiro (Home); a roda aproxima, arrastar desloca</translation>
    </message>
    <message>
        <source>Plan drawing</source>
        <translation>Desenho do plano</translation>
    </message>
    <message>
        <source>Schedule of the plan, one row per column</source>
        <translation>Tabela de estacas do plano, uma linha por pilar</translation>
    </message>
    <message>
        <source>Totals of the plan</source>
        <translation>Totais do plano</translation>
    </message>
    <message>
        <source>Details of the selected column</source>
        <translation>Detalhes do pilar selecionado</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>No plan yet. Paste the building&apos;s columns (column, x, y, N and the moments and horizontal loads, as in the columns file) into Columns, and the candidate piles (pile type, shape, size, structural load, price per metre) into Candidates; give the cap height and the edge distance in Settings.</source>
        <translation>Ainda sem plano. Cole os pilares do edifício (pilar, x, y, N e os momentos e forças horizontais, como no arquivo de pilares) em Pilares, e as estacas candidatas (tipo de estaca, forma, dimensão, carga estrutural, preço por metro) em Candidatas; dê a altura do bloco e a distância à borda em Parâmetros.</translation>
    </message>
    <message>
        <source>No plan: %1</source>
        <translation>Sem plano: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n column(s) on the site&apos;s characteristic values (NBR 6122) of %1.</source>
        <translation>
            <numerusform>%n pilar sobre os valores característicos do terreno (NBR 6122) de %1.</numerusform>
            <numerusform>%n pilares sobre os valores característicos do terreno (NBR 6122) de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s), each on its nearest borehole (of %1).</source>
        <translation>
            <numerusform>%n pilar, sobre a sua sondagem mais próxima (de %1).</numerusform>
            <numerusform>%n pilares, cada um sobre a sua sondagem mais próxima (de %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Ranked by total pile length, then cap concrete: no price given.</source>
        <translation>Ordenado pelo comprimento total de estacas, depois pelo concreto dos blocos: nenhum preço foi dado.</translation>
    </message>
    <message numerus="yes">
        <source>%n column(s) carried by no candidate, marked in the schedule with why.</source>
        <translation>
            <numerusform>%n pilar que nenhuma candidata suporta, marcado na tabela com o porquê.</numerusform>
            <numerusform>%n pilares que nenhuma candidata suporta, marcados na tabela com o porquê.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borehole %1 is left out: %2.</source>
        <translation>A sondagem %1 fica de fora: %2.</translation>
    </message>
    <message>
        <source>%1: no method chosen computes for it: %2</source>
        <translation>%1: nenhum método escolhido calcula para ela: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pile(s)</source>
        <translation>
            <numerusform>%n estaca</numerusform>
            <numerusform>%n estacas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 piles, %3 m</source>
        <translation>%1: %2 estacas, %3 m</translation>
    </message>
    <message>
        <source>pile concrete %1 m³</source>
        <translation>concreto das estacas %1 m³</translation>
    </message>
    <message>
        <source>cap concrete %1 m³</source>
        <translation>concreto dos blocos %1 m³</translation>
    </message>
    <message>
        <source>cost %1</source>
        <translation>custo %1</translation>
    </message>
    <message numerus="yes">
        <source>%n column(s) without a group</source>
        <translation>
            <numerusform>%n pilar sem grupo</numerusform>
            <numerusform>%n pilares sem grupo</numerusform>
        </translation>
    </message>
    <message>
        <source>Totals: %1.</source>
        <translation>Totais: %1.</translation>
    </message>
    <message>
        <source>Choose a column in the schedule, the columns table or the drawing to see its piles and its runner-up.</source>
        <translation>Escolha um pilar na tabela de estacas, na tabela de pilares ou no desenho para ver as suas estacas e a sua segunda opção.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pile(s) (%2)</source>
        <translation>
            <numerusform>%1, %n estaca (%2)</numerusform>
            <numerusform>%1, %n estacas (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>N %1 kN, Mx %2 kN·m, My %3 kN·m</source>
        <translation>N %1 kN, Mx %2 kN·m, My %3 kN·m</translation>
    </message>
    <message>
        <source>borehole %1 at %2 m</source>
        <translation>sondagem %1 a %2 m</translation>
    </message>
    <message>
        <source>No candidate carries it:</source>
        <translation>Nenhuma candidata o suporta:</translation>
    </message>
    <message>
        <source>tip %1 m, length %2 m; allowable %3 kN per pile (%4)</source>
        <translation>ponta %1 m, comprimento %2 m; admissível %3 kN por estaca (%4)</translation>
    </message>
    <message>
        <source>Cap %1 × %2 × %3 m, %4 m³, weight %5 kN</source>
        <translation>Bloco %1 × %2 × %3 m, %4 m³, peso %5 kN</translation>
    </message>
    <message>
        <source>Horizontal load per pile: Hx %1 kN, Hy %2 kN, not checked</source>
        <translation>Força horizontal por estaca: Hx %1 kN, Hy %2 kN, não verificada</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Estaca</translation>
    </message>
    <message>
        <source>Load (kN)</source>
        <translation>Carga (kN)</translation>
    </message>
    <message>
        <source>Runner-up: %1: %2</source>
        <translation>Segunda opção: %1: %2</translation>
    </message>
    <message>
        <source>No runner-up: no other candidate or number of piles carries it.</source>
        <translation>Sem segunda opção: nenhuma outra candidata ou número de estacas o suporta.</translation>
    </message>
    <message>
        <source>More piles in one cap than the %1 advised.</source>
        <translation>Mais estacas num só bloco que as %1 aconselhadas.</translation>
    </message>
    <message>
        <source>Its cap overlaps that of %1.</source>
        <translation>O seu bloco se sobrepõe ao de %1.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PlanWorkbook</name>
    <message>
        <source>the plan has more rows than a sheet holds (%1): write it as CSV</source>
        <translation>o plano tem mais linhas do que cabem numa planilha (%1): grave-o como CSV</translation>
    </message>
    <message>
        <source>nearest borehole %1, %2 m away</source>
        <translation>sondagem mais próxima %1, a %2 m</translation>
    </message>
    <message>
        <source>no candidate carries this column</source>
        <translation>nenhuma candidata suporta este pilar</translation>
    </message>
    <message>
        <source>no candidate carries this column: %1</source>
        <translation>nenhuma candidata suporta este pilar: %1</translation>
    </message>
    <message>
        <source>%1 piles in one cap, more than the %2 advised</source>
        <translation>%1 estacas num só bloco, mais que as %2 aconselhadas</translation>
    </message>
    <message>
        <source>its cap overlaps that of %1</source>
        <translation>o seu bloco se sobrepõe ao de %1</translation>
    </message>
    <message>
        <source>horizontal load per pile Hx %1 kN, Hy %2 kN: not checked</source>
        <translation>força horizontal por estaca Hx %1 kN, Hy %2 kN: não verificada</translation>
    </message>
    <message>
        <source>All piles</source>
        <translation>Todas as estacas</translation>
    </message>
    <message>
        <source>Pile concrete (m³)</source>
        <translation>Concreto das estacas (m³)</translation>
    </message>
    <message>
        <source>Cap concrete (m³)</source>
        <translation>Concreto dos blocos (m³)</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>not priced: the groups are ranked by total pile length, then cap concrete</source>
        <translation>sem preços: os grupos são ordenados pelo comprimento total de estacas, depois pelo concreto dos blocos</translation>
    </message>
    <message>
        <source>Columns without a group</source>
        <translation>Pilares sem grupo</translation>
    </message>
    <message>
        <source>the engineer&apos;s value</source>
        <translation>valor do engenheiro</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Cut-off: the caps&apos; base below ground (m)</source>
        <translation>Arrasamento: a base dos blocos abaixo do terreno (m)</translation>
    </message>
    <message>
        <source>Cap height (m)</source>
        <translation>Altura do bloco (m)</translation>
    </message>
    <message>
        <source>Edge distance, from a pile&apos;s axis to the cap&apos;s face (m)</source>
        <translation>Distância à borda, do eixo de uma estaca à face do bloco (m)</translation>
    </message>
    <message>
        <source>Cap weight added to each column&apos;s load (kN/m³)</source>
        <translation>Peso do bloco somado à carga de cada pilar (kN/m³)</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>não considerado</translation>
    </message>
    <message>
        <source>NBR 6118 (ABNT 2014), item 8.2.2</source>
        <translation>NBR 6118 (ABNT 2014), item 8.2.2</translation>
    </message>
    <message>
        <source>Cap concrete price (per m³)</source>
        <translation>Preço do concreto do bloco (por m³)</translation>
    </message>
    <message>
        <source>Cost of each pile</source>
        <translation>Custo de cada estaca</translation>
    </message>
    <message>
        <source>Spacing of %1 piles, axis to axis (× D)</source>
        <translation>Espaçamento das estacas %1, de eixo a eixo (× D)</translation>
    </message>
    <message>
        <source>NBR 6122, as Alva (2007) reproduces it; never under %1 m</source>
        <translation>NBR 6122, como Alva (2007) a reproduz; nunca menos de %1 m</translation>
    </message>
    <message>
        <source>the engineer&apos;s value, above the least of NBR 6122 (%1)</source>
        <translation>valor do engenheiro, acima do mínimo da NBR 6122 (%1)</translation>
    </message>
    <message>
        <source>Hold depth below each tip (m)</source>
        <translation>Profundidade de garantia abaixo de cada ponta (m)</translation>
    </message>
    <message>
        <source>Group efficiency</source>
        <translation>Eficiência do grupo</translation>
    </message>
    <message>
        <source>Capacity by depth</source>
        <translation>Capacidade por profundidade</translation>
    </message>
    <message>
        <source>the site&apos;s characteristic values (NBR 6122) over %1</source>
        <translation>os valores característicos do terreno (NBR 6122) sobre %1</translation>
    </message>
    <message>
        <source>each column&apos;s nearest borehole, of %1</source>
        <translation>a sondagem mais próxima de cada pilar, entre %1</translation>
    </message>
    <message>
        <source>the engineer&apos;s choice</source>
        <translation>escolha do engenheiro</translation>
    </message>
    <message>
        <source>Groups ranked by</source>
        <translation>Grupos ordenados por</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>custo</translation>
    </message>
    <message>
        <source>total pile length, then cap concrete</source>
        <translation>comprimento total de estacas, depois concreto dos blocos</translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation>Candidata</translation>
    </message>
    <message>
        <source>Piles</source>
        <translation>Estacas</translation>
    </message>
    <message>
        <source>Metres (m)</source>
        <translation>Metros (m)</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Obra</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Gravado por</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Estaca</translation>
    </message>
    <message>
        <source>x from the column (m)</source>
        <translation>x a partir do pilar (m)</translation>
    </message>
    <message>
        <source>y from the column (m)</source>
        <translation>y a partir do pilar (m)</translation>
    </message>
    <message>
        <source>Load (kN)</source>
        <translation>Carga (kN)</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Project</name>
    <message>
        <source>%1: the project was not saved (%2); any earlier file there is unchanged</source>
        <translation>%1: o projeto não foi salvo (%2); um arquivo anterior nesse local continua inalterado</translation>
    </message>
    <message>
        <source>the borehole has no layers</source>
        <translation>a sondagem não tem camadas</translation>
    </message>
    <message>
        <source>layer %1: soil %2 is none of the %3 soils</source>
        <translation>camada %1: o solo %2 não é nenhum dos %3 solos</translation>
    </message>
    <message>
        <source>layer %1: N %2 is not a number of 0 or more</source>
        <translation>camada %1: N %2 não é um número igual ou maior que 0</translation>
    </message>
    <message>
        <source>not a Tarvik project file (no &quot;format&quot;: &quot;%1&quot;)</source>
        <translation>não é um arquivo de projeto do Tarvik (falta &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>the project file has no valid version number</source>
        <translation>o arquivo de projeto não tem um número de versão válido</translation>
    </message>
    <message>
        <source>the project file was written by a newer version of Tarvik (file version %1; this version reads version %2); update Tarvik to open it</source>
        <translation>o arquivo de projeto foi gravado por uma versão mais nova do Tarvik (versão do arquivo %1; esta versão lê a versão %2); atualize o Tarvik para abri-lo</translation>
    </message>
    <message>
        <source>%1 is %2; it must be a whole number of metres from 0 to %3</source>
        <translation>%1 é %2; deve ser um número inteiro de metros de 0 a %3</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 não é um objeto</translation>
    </message>
    <message>
        <source>%1 has no name; it is named %2</source>
        <translation>%1 não tem nome; recebe o nome %2</translation>
    </message>
    <message>
        <source>%1.name %2 is also the name of an earlier borehole; it is renamed %3</source>
        <translation>%1.name %2 também é o nome de uma sondagem anterior; é renomeada para %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not an object</source>
        <translation>&quot;%1&quot; está ausente ou não é um objeto</translation>
    </message>
    <message>
        <source>%1&quot;%2&quot; is missing or not a list</source>
        <translation>%1&quot;%2&quot; está ausente ou não é uma lista</translation>
    </message>
    <message>
        <source>%1%2 is missing or not text</source>
        <translation>%1%2 está ausente ou não é texto</translation>
    </message>
    <message>
        <source>%1%2 is missing or not a number</source>
        <translation>%1%2 está ausente ou não é um número</translation>
    </message>
    <message>
        <source>%1%2 is %3; it must be above 0</source>
        <translation>%1%2 é %3; deve ser maior que 0</translation>
    </message>
    <message>
        <source>%1%2 is %3; it must be 0 or above</source>
        <translation>%1%2 é %3; deve ser igual ou maior que 0</translation>
    </message>
    <message>
        <source>%1.type %2 is no pile type</source>
        <translation>%1.type %2 não é um tipo de estaca</translation>
    </message>
    <message>
        <source>%1.shape %2 is not circle, square or direct</source>
        <translation>%1.shape %2 não é circle, square nem direct</translation>
    </message>
    <message>
        <source>%1.%2 is not true or false</source>
        <translation>%1.%2 não é true nem false</translation>
    </message>
    <message>
        <source>%1.point_n %2 is not tip or below</source>
        <translation>%1.point_n %2 não é tip nem below</translation>
    </message>
    <message>
        <source>%1.factors %2 is not current or 1975</source>
        <translation>%1.factors %2 não é current nem 1975</translation>
    </message>
    <message>
        <source>%1.methods holds %2; the methods are %3</source>
        <translation>%1.methods contém %2; os métodos são %3</translation>
    </message>
    <message>
        <source>%1.methods names no method</source>
        <translation>%1.methods não indica nenhum método</translation>
    </message>
    <message>
        <source>%1.text is blank</source>
        <translation>%1.text está em branco</translation>
    </message>
    <message>
        <source>%1.as %2 is not a soil code (%3), no_resistance or stop</source>
        <translation>%1.as %2 não é um código de solo (%3), no_resistance nem stop</translation>
    </message>
    <message>
        <source>%1.text %2 is mapped twice</source>
        <translation>%1.text %2 está mapeado duas vezes</translation>
    </message>
    <message>
        <source>site_boreholes[%1] is not a text</source>
        <translation>site_boreholes[%1] não é um texto</translation>
    </message>
    <message>
        <source>site_boreholes[%1] %2 is no borehole of the project; it is left out of the site</source>
        <translation>site_boreholes[%1] %2 não é uma sondagem do projeto; fica fora das sondagens do terreno</translation>
    </message>
    <message>
        <source>%1.%2 is not a number</source>
        <translation>%1.%2 não é um número</translation>
    </message>
    <message>
        <source>%1.layers has %2 layers; a borehole has %3 to %4</source>
        <translation>%1.layers tem %2 camadas; uma sondagem tem de %3 a %4</translation>
    </message>
    <message>
        <source>%1.flags holds %2, which is no layer flag; the flags are %3</source>
        <translation>%1.flags contém %2, que não é uma marca de camada; as marcas são %3</translation>
    </message>
    <message>
        <source>%1.soil is not one of the %2 soil codes (%3)</source>
        <translation>%1.soil não é um dos %2 códigos de solo (%3)</translation>
    </message>
    <message>
        <source>the project file is damaged (%1)</source>
        <translation>o arquivo de projeto está danificado (%1)</translation>
    </message>
    <message>
        <source>not a Tarvik project file (no JSON object)</source>
        <translation>não é um arquivo de projeto do Tarvik (nenhum objeto JSON)</translation>
    </message>
    <message>
        <source>%1%2 is missing or not an object</source>
        <translation>%1%2 está ausente ou não é um objeto</translation>
    </message>
    <message>
        <source>%1.name is blank</source>
        <translation>%1.name está em branco</translation>
    </message>
    <message>
        <source>%1.name %2 is also the name of plan.columns[%3]; each column is named once</source>
        <translation>%1.name %2 também é o nome de plan.columns[%3]; cada pilar tem um nome só seu</translation>
    </message>
    <message>
        <source>%1.pile %2 is no pile type; the types are %3</source>
        <translation>%1.pile %2 não é um tipo de estaca; os tipos são %3</translation>
    </message>
    <message>
        <source>%1.shape %2 is not circle or square</source>
        <translation>%1.shape %2 não é circle nem square</translation>
    </message>
    <message>
        <source>%1 has the pile, shape and size of plan.candidates[%2]; each is given once</source>
        <translation>%1 tem a estaca, a forma e a dimensão de plan.candidates[%2]; cada uma é dada uma só vez</translation>
    </message>
    <message>
        <source>%1.basis %2 is not site or nearest</source>
        <translation>%1.basis %2 não é site nem nearest</translation>
    </message>
    <message>
        <source>%1 is %2. %3</source>
        <translation>%1 é %2. %3</translation>
    </message>
    <message>
        <source>%1 holds %2, which is no pile type; the types are %3</source>
        <translation>%1 tem %2, que não é um tipo de estaca; os tipos são %3</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ProjectFiles</name>
    <message>
        <source>%1 (imported)</source>
        <translation>%1 (importado)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>… and more errors, not listed.</source>
        <translation>… e mais erros, não listados.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Abrindo %1…</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 importado</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>Import Boreholes</source>
        <translation>Importar sondagens</translation>
    </message>
    <message>
        <source>Borehole files</source>
        <translation>Arquivos de sondagens</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sem-titulo</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Tarvik projects (*.tarvik)</source>
        <translation>Projetos do Tarvik (*.tarvik)</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ProjectPropertiesDialog</name>
    <message>
        <source>Project Properties</source>
        <translation>Propriedades do projeto</translation>
    </message>
    <message>
        <source>The project&apos;s name, as the report&apos;s title block and running header give it</source>
        <translation>O nome do projeto, como o carimbo e o cabeçalho do relatório o mostram</translation>
    </message>
    <message>
        <source>Given in every page&apos;s running header</source>
        <translation>Mostrado no cabeçalho de cada página</translation>
    </message>
    <message>
        <source>Given in every page&apos;s footer</source>
        <translation>Mostrada no rodapé de cada página</translation>
    </message>
    <message>
        <source>As it is to be printed; left empty, the report gives the day it is written</source>
        <translation>Como deve ser impressa; deixada vazia, o relatório dá o dia em que é gravado</translation>
    </message>
    <message>
        <source>These fields fill the title block of the PDF report and are saved with the project.</source>
        <translation>Estes campos preenchem o carimbo do relatório PDF e são salvos com o projeto.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ProjectReport</name>
    <message>
        <source>Pile capacity by depth: design report</source>
        <translation>Capacidade de carga por profundidade: relatório de projeto</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 · Job %2</source>
        <translation>%1 · OS/contrato %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Target load: %1 kN</source>
        <translation>Carga de projeto: %1 kN</translation>
    </message>
    <message>
        <source>No target load is set: no length is recommended.</source>
        <translation>Nenhuma carga de projeto definida: nenhum comprimento é recomendado.</translation>
    </message>
    <message>
        <source>The recommended length is the shortest tip depth at which the governing allowable load reaches the target and stays at or above it for every deeper tip down to %1 m below (or the end of the log). A borehole&apos;s governing load at a depth is the smallest of its methods&apos;; the site&apos;s is the smallest over the methods of its characteristic values (the safe side).</source>
        <translation>O comprimento recomendado é a menor profundidade da ponta em que a carga admissível determinante atinge a carga de projeto e se mantém igual ou acima dela em toda ponta mais profunda até %1 m abaixo (ou até o fim do perfil). A carga determinante de uma sondagem numa profundidade é a menor entre as de seus métodos; a do terreno é a menor, entre os métodos, das obtidas de seus valores característicos (a favor da segurança).</translation>
    </message>
    <message>
        <source>Borehole</source>
        <translation>Sondagem</translation>
    </message>
    <message>
        <source>First reached (m)</source>
        <translation>Primeira profundidade que atinge (m)</translation>
    </message>
    <message>
        <source>Recommended length (m)</source>
        <translation>Comprimento recomendado (m)</translation>
    </message>
    <message>
        <source>Governing allowable load (kN)</source>
        <translation>Carga admissível determinante (kN)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Criterion</source>
        <translation>Critério</translation>
    </message>
    <message>
        <source>Site (boreholes: %1)</source>
        <translation>Terreno (sondagens: %1)</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>não atinge</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Nenhum.</translation>
    </message>
    <message>
        <source>Borehole %1 is left out of this report: %2</source>
        <translation>A sondagem %1 fica fora deste relatório: %2</translation>
    </message>
    <message>
        <source>The site&apos;s characteristic values are not computed: %1</source>
        <translation>Os valores característicos do terreno não foram calculados: %1</translation>
    </message>
    <message>
        <source>Site: characteristic values</source>
        <translation>Terreno: valores característicos</translation>
    </message>
    <message>
        <source>For each method and tip depth, from the %1 boreholes computed: n boreholes reach the depth; Rc,k = min(R mean / ξ1, R min / ξ2) with ξ1 and ξ2 of NBR 6122 for n; Pa = Rc,k / FS; Rc,d = Rc,k / %2. The other criteria apply to the characteristic shaft and point values the same way; the smallest governs. Loads in kN.</source>
        <translation>Para cada método e profundidade da ponta, a partir das %1 sondagens calculadas: n sondagens atingem a profundidade; Rc,k = mín(R médio / ξ1, R mín / ξ2) com ξ1 e ξ2 da NBR 6122 para n; Pa = Rc,k / FS; Rc,d = Rc,k / %2. Os demais critérios se aplicam da mesma forma aos valores característicos do fuste e da ponta; o menor determina. Cargas em kN.</translation>
    </message>
    <message>
        <source>Tip (m)</source>
        <translation>Ponta (m)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>R mean</source>
        <translation>R médio</translation>
    </message>
    <message>
        <source>R min</source>
        <translation>R mín</translation>
    </message>
    <message>
        <source>ξ1</source>
        <translation>ξ1</translation>
    </message>
    <message>
        <source>ξ2</source>
        <translation>ξ2</translation>
    </message>
    <message>
        <source>Rc,k</source>
        <translation>Rc,k</translation>
    </message>
    <message>
        <source>Rc,k/FS</source>
        <translation>Rc,k/FS</translation>
    </message>
    <message>
        <source>Rc,d</source>
        <translation>Rc,d</translation>
    </message>
    <message>
        <source>Governing</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Site: governing allowable load against depth</source>
        <translation>Terreno: carga admissível determinante por profundidade</translation>
    </message>
    <message>
        <source>Borehole range</source>
        <translation>Faixa das sondagens</translation>
    </message>
    <message>
        <source>Boreholes</source>
        <translation>Sondagens</translation>
    </message>
    <message>
        <source>Borehole %1</source>
        <translation>Sondagem %1</translation>
    </message>
    <message>
        <source>%1: log as read</source>
        <translation>%1: perfil como lido</translation>
    </message>
    <message>
        <source>Depth (m)</source>
        <translation>Profundidade (m)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>%1: %2 (kN)</source>
        <translation>%1: %2 (kN)</translation>
    </message>
    <message>
        <source>Soil at tip</source>
        <translation>Solo na ponta</translation>
    </message>
    <message>
        <source>Rl</source>
        <translation>Rl</translation>
    </message>
    <message>
        <source>Rp</source>
        <translation>Rp</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>%1: governing allowable load against depth</source>
        <translation>%1: carga admissível determinante por profundidade</translation>
    </message>
    <message>
        <source>%1: no row at any tip depth.</source>
        <translation>%1: nenhuma linha em nenhuma profundidade da ponta.</translation>
    </message>
    <message>
        <source>Conventions and sources</source>
        <translation>Convenções e referências</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Referências</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>no borehole could be computed.</source>
        <translation>nenhuma sondagem pôde ser calculada.</translation>
    </message>
    <message>
        <source>the site&apos;s computation gave no values for these boreholes.</source>
        <translation>o cálculo do terreno não deu valores para estas sondagens.</translation>
    </message>
    <message>
        <source>The results come from the layers above the first cell that does not read (%1).</source>
        <translation>Os resultados vêm das camadas acima da primeira célula que não pode ser lida (%1).</translation>
    </message>
    <message>
        <source>at the recommended length the governing criterion is %1 (%2).</source>
        <translation>no comprimento recomendado o critério determinante é %1 (%2).</translation>
    </message>
    <message>
        <source>the target is first reached at %1 m but the governing load falls below it again deeper; %2 m is recommended.</source>
        <translation>a carga de projeto é atingida primeiro a %1 m, mas a carga determinante volta a ficar abaixo dela mais fundo; recomenda-se %2 m.</translation>
    </message>
    <message>
        <source>Site (characteristic)</source>
        <translation>Terreno (valor característico)</translation>
    </message>
    <message>
        <source>Description in the log</source>
        <translation>Descrição no perfil</translation>
    </message>
    <message>
        <source>Soil used</source>
        <translation>Solo adotado</translation>
    </message>
    <message>
        <source>How read</source>
        <translation>Como lido</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Symbols: Rl shaft friction, Rp point resistance, R = Rp + Rl ultimate capacity, Pa allowable load, FS factor of safety, Rc,k characteristic resistance, Rc,d design resistance, γm partial factor of the resistance, ξ1 and ξ2 factors for the number of boreholes.</source>
        <translation>Símbolos: Rl atrito lateral, Rp resistência de ponta, R = Rp + Rl capacidade de carga, Pa carga admissível, FS fator de segurança, Rc,k resistência característica, Rc,d resistência de cálculo, γm coeficiente de minoração da resistência, ξ1 e ξ2 fatores do número de sondagens.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Readers</name>
    <message>
        <source>a quoted field is not closed on its line</source>
        <translation>um campo entre aspas não é fechado na sua linha</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>há texto depois de uma aspa de fechamento</translation>
    </message>
    <message>
        <source>location %1: %2</source>
        <translation>local %1: %2</translation>
    </message>
    <message>
        <source>%1 %2 is not a number; it is left out</source>
        <translation>%1 %2 não é um número; o valor é desconsiderado</translation>
    </message>
    <message>
        <source>the GROUP line names no group</source>
        <translation>a linha GROUP não indica nenhum grupo</translation>
    </message>
    <message>
        <source>the line starts with %1, not with GROUP, HEADING, UNIT, TYPE or DATA (is this an AGS4 file?)</source>
        <translation>a linha começa com %1, e não com GROUP, HEADING, UNIT, TYPE ou DATA (este é um arquivo AGS4?)</translation>
    </message>
    <message>
        <source>a %1 line outside a group (no GROUP line before it)</source>
        <translation>uma linha %1 fora de um grupo (nenhuma linha GROUP antes dela)</translation>
    </message>
    <message>
        <source>group %1 has a second HEADING line</source>
        <translation>o grupo %1 tem uma segunda linha HEADING</translation>
    </message>
    <message>
        <source>group %1 has the heading %2 twice</source>
        <translation>o grupo %1 tem o cabeçalho %2 duas vezes</translation>
    </message>
    <message>
        <source>ISPT_NVAL (nor ISPT_REP, nor ISPT_MAIN with ISPT_NPEN)</source>
        <translation>ISPT_NVAL (nem ISPT_REP, nem ISPT_MAIN com ISPT_NPEN)</translation>
    </message>
    <message>
        <source>group %1 has no heading %2</source>
        <translation>o grupo %1 não tem o cabeçalho %2</translation>
    </message>
    <message>
        <source>a %1 line in group %2 before its HEADING line</source>
        <translation>uma linha %1 no grupo %2 antes da sua linha HEADING</translation>
    </message>
    <message>
        <source>%1 fields where the HEADING line of group %2 has %3</source>
        <translation>%1 campos onde a linha HEADING do grupo %2 tem %3</translation>
    </message>
    <message>
        <source>the unit of %1 is %2; it must be %3</source>
        <translation>a unidade de %1 é %2; deve ser %3</translation>
    </message>
    <message>
        <source>LOCA_ID is empty</source>
        <translation>LOCA_ID está vazio</translation>
    </message>
    <message>
        <source>listed twice in LOCA (also on line %1)</source>
        <translation>listado duas vezes em LOCA (também na linha %1)</translation>
    </message>
    <message>
        <source>ISPT_TOP %1 is not a depth in m</source>
        <translation>ISPT_TOP %1 não é uma profundidade em m</translation>
    </message>
    <message>
        <source>ISPT_TOP %1 m is outside 0 to %2 m (the first layer is 0 to 1 m, tested above 1 m)</source>
        <translation>ISPT_TOP %1 m está fora do intervalo de 0 a %2 m (a primeira camada vai de 0 a 1 m, ensaiada acima de 1 m)</translation>
    </message>
    <message>
        <source>%1 %2 is neither an N nor blows/penetration (&quot;50/125mm&quot;)</source>
        <translation>%1 %2 não é um N nem golpes/penetração (&quot;50/125mm&quot;)</translation>
    </message>
    <message>
        <source>ISPT_NVAL %1 is negative</source>
        <translation>ISPT_NVAL %1 é negativo</translation>
    </message>
    <message>
        <source>ISPT_NVAL is empty and ISPT_MAIN %1 is not a number of blows</source>
        <translation>ISPT_NVAL está vazio e ISPT_MAIN %1 não é um número de golpes</translation>
    </message>
    <message>
        <source>ISPT_NVAL is empty and the penetrations (ISPT_NPEN, ISPT_PEN1, ISPT_PEN2) are not numbers in mm</source>
        <translation>ISPT_NVAL está vazio e as penetrações (ISPT_NPEN, ISPT_PEN1, ISPT_PEN2) não são números em mm</translation>
    </message>
    <message>
        <source>ISPT_NVAL is empty and ISPT_NPEN %1 mm less the seating drive&apos;s %2 mm leaves %3 mm of test drive, not above 0 and at most 300 mm</source>
        <translation>ISPT_NVAL está vazio e ISPT_NPEN %1 mm menos os %2 mm da cravação inicial deixa %3 mm de cravação do ensaio, que deve ser maior que 0 e no máximo 300 mm</translation>
    </message>
    <message>
        <source>ISPT_NVAL is empty, and neither ISPT_MAIN with ISPT_NPEN nor ISPT_REP gives the test&apos;s result</source>
        <translation>ISPT_NVAL está vazio, e nem ISPT_MAIN com ISPT_NPEN nem ISPT_REP dá o resultado do ensaio</translation>
    </message>
    <message>
        <source>GEOL_TOP %1 and GEOL_BASE %2 must be depths in m</source>
        <translation>GEOL_TOP %1 e GEOL_BASE %2 devem ser profundidades em m</translation>
    </message>
    <message>
        <source>the stratum from %1 m to %2 m: the top must be at or below 0 m and above the base</source>
        <translation>o estrato de %1 m a %2 m: o topo deve estar em 0 m ou abaixo e acima da base</translation>
    </message>
    <message>
        <source>the file has no group %1 (an AGS4 file with the groups LOCA, ISPT and GEOL is needed)</source>
        <translation>o arquivo não tem o grupo %1 (é preciso um arquivo AGS4 com os grupos LOCA, ISPT e GEOL)</translation>
    </message>
    <message>
        <source>named in ISPT, but LOCA does not list it</source>
        <translation>citado em ISPT, mas LOCA não o lista</translation>
    </message>
    <message>
        <source>location %1 has no SPT test in ISPT (a trial pit or a cone test?); it is left out</source>
        <translation>o local %1 não tem ensaio SPT em ISPT (um poço de inspeção ou um ensaio de cone?); fica de fora</translation>
    </message>
    <message>
        <source>the stratum from %1 m overlaps the one on line %2</source>
        <translation>o estrato a partir de %1 m se sobrepõe ao da linha %2</translation>
    </message>
    <message>
        <source>the log stops at the stratum from %1 m (%2), which these methods do not apply in, and no SPT test lies in a whole metre above it</source>
        <translation>o perfil termina no estrato a partir de %1 m (%2), onde estes métodos não se aplicam, e nenhum ensaio SPT está num metro inteiro acima dele</translation>
    </message>
    <message>
        <source>location %1: the log stops at %2 m, above the stratum from %3 m (%4), which these methods do not apply in</source>
        <translation>local %1: o perfil termina em %2 m, acima do estrato a partir de %3 m (%4), onde estes métodos não se aplicam</translation>
    </message>
    <message>
        <source>the log stops at %1 m, and no SPT test lies in a whole metre above it</source>
        <translation>o perfil termina em %1 m, e nenhum ensaio SPT está num metro inteiro acima dessa profundidade</translation>
    </message>
    <message>
        <source>no GEOL stratum at %1 m nor at the test&apos;s depth, %2 m (layer %3)</source>
        <translation>nenhum estrato GEOL em %1 m nem na profundidade do ensaio, %2 m (camada %3)</translation>
    </message>
    <message>
        <source>no GEOL stratum at %1 m (layer %2)</source>
        <translation>nenhum estrato GEOL em %1 m (camada %2)</translation>
    </message>
    <message>
        <source>GEOL_DESC: %1</source>
        <translation>GEOL_DESC: %1</translation>
    </message>
    <message>
        <source>location %1</source>
        <translation>local %1</translation>
    </message>
    <message>
        <source>its LOCA_ID and that of line %1 differ only in control characters or encoding, so both read %2</source>
        <translation>seu LOCA_ID e o da linha %1 diferem apenas em caracteres de controle ou na codificação, e os dois são lidos como %2</translation>
    </message>
    <message>
        <source>text that is not UTF-8 was read as Windows-1252 (fields read: %1, the first on this line); check its accented letters</source>
        <translation>texto que não é UTF-8 foi lido como Windows-1252 (campos lidos: %1, o primeiro nesta linha); confira as letras acentuadas</translation>
    </message>
    <message>
        <source>LOCA lists no location</source>
        <translation>LOCA não lista nenhum local</translation>
    </message>
    <message>
        <source>no location in LOCA has an SPT test in ISPT</source>
        <translation>nenhum local de LOCA tem ensaio SPT em ISPT</translation>
    </message>
    <message>
        <source>x</source>
        <translation>coordenada x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>coordenada y</translation>
    </message>
    <message>
        <source>water level</source>
        <translation>nível d&apos;água</translation>
    </message>
    <message>
        <source>ground level</source>
        <translation>cota do terreno</translation>
    </message>
    <message>
        <source>lines %1 and %2</source>
        <translation>linhas %1 e %2</translation>
    </message>
    <message>
        <source>the file is not UTF-8 and was read as Windows-1252, as a spreadsheet in Windows saves CSV; check its accented letters</source>
        <translation>o arquivo não é UTF-8 e foi lido como Windows-1252, como uma planilha no Windows salva CSV; confira as letras acentuadas</translation>
    </message>
    <message>
        <source>borehole %1: %2</source>
        <translation>sondagem %1: %2</translation>
    </message>
    <message>
        <source>%1 has a decimal comma but line %2 writes a decimal point; keep to one separator in a file</source>
        <translation>%1 tem vírgula decimal, mas a linha %2 usa ponto decimal; use um só separador no arquivo</translation>
    </message>
    <message>
        <source>%1 has a decimal point but line %2 writes a decimal comma; keep to one separator in a file</source>
        <translation>%1 tem ponto decimal, mas a linha %2 usa vírgula decimal; use um só separador no arquivo</translation>
    </message>
    <message>
        <source>the row names no borehole; write the borehole&apos;s name on every row of it</source>
        <translation>a linha não indica nenhuma sondagem; escreva o nome da sondagem em todas as linhas dela</translation>
    </message>
    <message>
        <source>the %1 %2 of borehole %3 is not a depth in metres; it is not read</source>
        <translation>%1 da sondagem %3: %2 não é uma profundidade em metros; o valor não é lido</translation>
    </message>
    <message>
        <source>the %1 %2 of borehole %3 is not a number; it is not read</source>
        <translation>%1 da sondagem %3: %2 não é um número; o valor não é lido</translation>
    </message>
    <message>
        <source>the %1 of borehole %2 is %3 here but %4 on line %5; the first is kept</source>
        <translation>%1 da sondagem %2 é %3 aqui, mas %4 na linha %5; fica o primeiro valor</translation>
    </message>
    <message>
        <source>the depth is missing</source>
        <translation>falta a profundidade</translation>
    </message>
    <message>
        <source>the depth %1 is not a number in metres</source>
        <translation>a profundidade %1 não é um número em metros</translation>
    </message>
    <message>
        <source>the depth %1 is neither a whole metre nor the end of a test; layers are 1 m, at depths 1, 2, 3 ... m (or 1.45, 2.45 ... m)</source>
        <translation>a profundidade %1 não é um metro inteiro nem o fim de um ensaio; as camadas têm 1 m, nas profundidades 1, 2, 3 ... m (ou 1,45; 2,45 ... m)</translation>
    </message>
    <message>
        <source>the depth %1 is above 1 m; layer 1 covers 0 to 1 m and is written at depth 1</source>
        <translation>a profundidade %1 está acima de 1 m; a camada 1 vai de 0 a 1 m e é escrita na profundidade 1</translation>
    </message>
    <message>
        <source>the depth %1 is below %2 m, the deepest layer a borehole may have</source>
        <translation>a profundidade %1 está abaixo de %2 m, a camada mais profunda que uma sondagem pode ter</translation>
    </message>
    <message>
        <source>N is missing</source>
        <translation>falta o N</translation>
    </message>
    <message>
        <source>N %1 is negative</source>
        <translation>N %1 é negativo</translation>
    </message>
    <message>
        <source>N %1 is not a number (nor blows for a penetration such as &quot;3/30&quot;, &quot;30/15&quot; or &quot;P&quot;)</source>
        <translation>N %1 não é um número (nem golpes para uma penetração, como &quot;3/30&quot;, &quot;30/15&quot; ou &quot;P&quot;)</translation>
    </message>
    <message>
        <source>the soil is missing</source>
        <translation>falta o solo</translation>
    </message>
    <message>
        <source>soil code 0 marks a layer not in use in the six-layer window; here every layer needs one of the %1 soils</source>
        <translation>o código de solo 0 marca uma camada sem uso na janela de seis camadas; aqui cada camada precisa de um dos %1 solos</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>o arquivo tem cabeçalho, mas nenhuma linha de dados</translation>
    </message>
    <message>
        <source>borehole %1</source>
        <translation>sondagem %1</translation>
    </message>
    <message>
        <source>the borehole names of this line and line %1 differ only in control characters, so both read %2</source>
        <translation>os nomes de sondagem desta linha e da linha %1 diferem apenas em caracteres de controle, e os dois são lidos como %2</translation>
    </message>
    <message>
        <source>borehole %1 stops at %2 m, in %3, above its first test: no layer is left for the methods</source>
        <translation>a sondagem %1 termina em %2 m, em %3, acima do seu primeiro ensaio: não resta nenhuma camada para os métodos</translation>
    </message>
    <message>
        <source>the log of borehole %1 stops at %2 m, above %3, where these methods do not apply (rock, boulders); its rows from there down are not read</source>
        <translation>o perfil da sondagem %1 termina em %2 m, acima de %3, onde estes métodos não se aplicam (rocha, matacões); as linhas daí para baixo não são lidas</translation>
    </message>
    <message>
        <source>borehole %1 has %2 rows for metre %3 (%4): the lower N, %5 (line %6), is used</source>
        <translation>a sondagem %1 tem %2 linhas para o metro %3 (%4): usa-se o menor N, %5 (linha %6)</translation>
    </message>
    <message>
        <source>the file is empty; its first line must name the columns borehole, depth, n and soil</source>
        <translation>o arquivo está vazio; a primeira linha deve nomear as colunas furo, profundidade, nspt e solo</translation>
    </message>
    <message>
        <source>the header names the column %1 twice</source>
        <translation>o cabeçalho nomeia a coluna %1 duas vezes</translation>
    </message>
    <message>
        <source>the column %1 is an elevation, not a depth; give the depth below the ground as a column depth (or profundidade)</source>
        <translation>a coluna %1 é uma cota, não uma profundidade; informe a profundidade abaixo do terreno numa coluna profundidade (ou depth)</translation>
    </message>
    <message>
        <source>the header has no column %1 (or %2); the first line must name the columns borehole, depth, n and soil</source>
        <translation>o cabeçalho não tem a coluna %2 (ou %1); a primeira linha deve nomear as colunas furo, profundidade, nspt e solo</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2 (a decimal comma in a file separated by commas? separate the columns with &apos;;&apos;)</source>
        <translation>%1 campos onde o cabeçalho tem %2 (vírgula decimal num arquivo separado por vírgulas? separe as colunas com &apos;;&apos;)</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 campos onde o cabeçalho tem %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes, the longest a line may be (is this a borehole file?)</source>
        <translation>a linha tem mais de %1 bytes, o máximo que uma linha pode ter (este é um arquivo de sondagens?)</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text; save the file as UTF-8</source>
        <translation>a linha não é texto UTF-8; salve o arquivo como UTF-8</translation>
    </message>
    <message>
        <source>the line holds a NUL byte, which no text file has (is the file UTF-16, or not text at all?); save it as UTF-8 text</source>
        <translation>a linha contém um byte NUL, que nenhum arquivo de texto tem (o arquivo é UTF-16 ou nem é texto?); salve-o como texto UTF-8</translation>
    </message>
    <message>
        <source>the line has more than %1 fields, the most a line may have</source>
        <translation>a linha tem mais de %1 campos, o máximo que uma linha pode ter</translation>
    </message>
    <message>
        <source>%1 held control characters (the first U+%2); each is replaced with &quot;%3&quot; (U+FFFD)</source>
        <translation>%1 continha caracteres de controle (o primeiro, U+%2); cada um foi substituído por &quot;%3&quot; (U+FFFD)</translation>
    </message>
    <message>
        <source>%1 is neither an N nor blows/penetration (&quot;3/30&quot;, &quot;30/15&quot;, &quot;50/125mm&quot;, &quot;P/45&quot;)</source>
        <translation>%1 não é um N nem golpes/penetração (&quot;3/30&quot;, &quot;30/15&quot;, &quot;50/125mm&quot;, &quot;P/45&quot;)</translation>
    </message>
    <message>
        <source>%1: the blows must be a whole number, 0 or more</source>
        <translation>%1: os golpes devem ser um número inteiro, igual ou maior que 0</translation>
    </message>
    <message>
        <source>%1: the penetration must be above 0</source>
        <translation>%1: a penetração deve ser maior que 0</translation>
    </message>
    <message>
        <source>%1: %2 blows for more than the 30 cm of a test drive; write the N (blows for the last 30 cm)</source>
        <translation>%1: %2 golpes para mais que os 30 cm de cravação do ensaio; escreva o N (golpes nos 30 cm finais)</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>uma tabulação</translation>
    </message>
    <message>
        <source>a soil code such as 310, a soil name, no_resistance or stop</source>
        <translation>um código de solo como 310, o nome de um solo, no_resistance ou stop</translation>
    </message>
    <message>
        <source>%1 has no separator: write the description, %2 and the choice (%3)</source>
        <translation>%1 não tem separador: escreva a descrição, %2 e a escolha (%3)</translation>
    </message>
    <message>
        <source>the description is empty</source>
        <translation>a descrição está vazia</translation>
    </message>
    <message>
        <source>%1 has no choice: give %2</source>
        <translation>%1 não tem escolha: informe %2</translation>
    </message>
    <message>
        <source>%1 is no choice: give %2</source>
        <translation>%1 não é uma escolha: informe %2</translation>
    </message>
    <message>
        <source>%1 is mapped to %2 on line %3 and to %4 here; give it one choice</source>
        <translation>%1 está mapeado para %2 na linha %3 e para %4 aqui; dê uma só escolha</translation>
    </message>
    <message>
        <source>location %1: %2; the test is left out and its metre read as without one</source>
        <translation>local %1: %2; o ensaio fica de fora e seu metro é lido como sem ensaio</translation>
    </message>
    <message>
        <source>no SPT test gives an N: every one met refusal in its seating drive</source>
        <translation>nenhum ensaio SPT dá um N: todos atingiram o impenetrável na cravação inicial</translation>
    </message>
    <message>
        <source>location %1: no GEOL stratum below %2 m; the log stops at %3 m, above the tests below it</source>
        <translation>local %1: nenhum estrato GEOL abaixo de %2 m; o perfil termina em %3 m, acima dos ensaios abaixo dele</translation>
    </message>
    <message>
        <source>%1 blows for %2 mm</source>
        <translation>%1 golpes para %2 mm</translation>
    </message>
    <message>
        <source>%1: %2 is more than the 300 mm of a test drive</source>
        <translation>%1: %2 é mais que os 300 mm da cravação do ensaio</translation>
    </message>
    <message>
        <source>%1 reports N = %2, but its test drive, %3, gives N = %4, which is used</source>
        <translation>%1 informa N = %2, mas sua cravação do ensaio, %3, dá N = %4, que é o usado</translation>
    </message>
    <message>
        <source>%1: the test met refusal in its seating drive (%2) and has no test-drive blows; its metre is read as without a test</source>
        <translation>%1: o ensaio atingiu o impenetrável na cravação inicial (%2) e não tem golpes na cravação do ensaio; seu metro é lido como sem ensaio</translation>
    </message>
    <message>
        <source>%1: the blows in brackets are neither a seating and a test drive (&quot;8,8/50 for 290mm&quot;, &quot;25 for 75mm/50 for 30mm&quot;) nor a test drive (&quot;50 for 225mm&quot;)</source>
        <translation>%1: os golpes entre parênteses não são nem uma cravação inicial e uma do ensaio (&quot;8,8/50 for 290mm&quot;, &quot;25 for 75mm/50 for 30mm&quot;) nem uma cravação do ensaio (&quot;50 for 225mm&quot;)</translation>
    </message>
    <message>
        <source>the part %1 holds a document type declaration, which a spreadsheet does not; the file is refused</source>
        <translation>a parte %1 contém uma declaração de tipo de documento, que uma planilha não tem; o arquivo é recusado</translation>
    </message>
    <message>
        <source>the part %1 is not well-formed XML (%2, line %3)</source>
        <translation>a parte %1 não é XML bem formado (%2, linha %3)</translation>
    </message>
    <message>
        <source>the shared strings hold more than %1 texts, the most a workbook read here may hold</source>
        <translation>os textos compartilhados passam de %1, o máximo que uma pasta de trabalho lida aqui pode ter</translation>
    </message>
    <message>
        <source>the cell holds a formula with no value saved with it; open the file in a spreadsheet program and save it, which computes it</source>
        <translation>a célula contém uma fórmula sem valor gravado; abra o arquivo num programa de planilhas e salve-o, o que a calcula</translation>
    </message>
    <message>
        <source>the cell refers to text %1, which the workbook lacks</source>
        <translation>a célula se refere ao texto %1, que a pasta de trabalho não tem</translation>
    </message>
    <message>
        <source>the cell holds the error %1</source>
        <translation>a célula contém o erro %1</translation>
    </message>
    <message>
        <source>the cell is a date (%1); a depth, an N or a name typed as &quot;10/12&quot; becomes one: format the column as text and type it again</source>
        <translation>a célula é uma data (%1); uma profundidade, um N ou um nome digitado como &quot;10/12&quot; vira data: formate a coluna como texto e digite de novo</translation>
    </message>
    <message>
        <source>the cell&apos;s number %1 cannot be read</source>
        <translation>o número %1 da célula não pode ser lido</translation>
    </message>
    <message>
        <source>the cell is formatted as a date or time (it holds %1); a depth, an N or a name typed as &quot;10/12&quot; becomes a date: format the column as text or number and type it again</source>
        <translation>a célula está formatada como data ou hora (contém %1); uma profundidade, um N ou um nome digitado como &quot;10/12&quot; vira data: formate a coluna como texto ou número e digite de novo</translation>
    </message>
    <message>
        <source>the sheet %1 has more than %2 rows, the most a sheet read here may have</source>
        <translation>a planilha %1 tem mais de %2 linhas, o máximo que uma planilha lida aqui pode ter</translation>
    </message>
    <message>
        <source>the part %1 numbers its rows out of order (row %2)</source>
        <translation>a parte %1 numera suas linhas fora de ordem (linha %2)</translation>
    </message>
    <message>
        <source>the sheet %1 has more than %2 cells, the most a sheet read here may have</source>
        <translation>a planilha %1 tem mais de %2 células, o máximo que uma planilha lida aqui pode ter</translation>
    </message>
    <message>
        <source>the part %1 has a cell %2 out of its place in row %3</source>
        <translation>a parte %1 tem uma célula %2 fora do seu lugar na linha %3</translation>
    </message>
    <message>
        <source>the part %1 has a cell beyond column XFD</source>
        <translation>a parte %1 tem uma célula além da coluna XFD</translation>
    </message>
    <message>
        <source>the part %1 merges the cells %2, which are no range</source>
        <translation>a parte %1 mescla as células %2, que não são um intervalo</translation>
    </message>
    <message>
        <source>the cells %1 are merged; only a borehole&apos;s name may be merged down its rows: unmerge them and fill every cell</source>
        <translation>as células %1 estão mescladas; só o nome de um furo pode ser mesclado ao longo das suas linhas: desfaça a mesclagem e preencha cada célula</translation>
    </message>
    <message>
        <source>the file is a zip archive but not a spreadsheet (.xlsx): it has no workbook</source>
        <translation>o arquivo é um zip mas não uma planilha (.xlsx): não tem pasta de trabalho</translation>
    </message>
    <message>
        <source>the workbook has no sheet %1; its sheets are %2</source>
        <translation>a pasta de trabalho não tem a planilha %1; suas planilhas são %2</translation>
    </message>
    <message>
        <source>the sheet %1 was read; the sheet %2 also names borehole columns and was not: choose it to read it</source>
        <translation>a planilha %1 foi lida; a planilha %2 também nomeia colunas de sondagem e não foi: escolha-a para lê-la</translation>
    </message>
    <message>
        <source>no sheet of the workbook (%1) has a row naming the columns borehole, depth, n and soil (or furo, profundidade, nspt, solo)</source>
        <translation>nenhuma planilha da pasta de trabalho (%1) tem uma linha que nomeie as colunas furo, profundidade, nspt e solo (ou borehole, depth, n, soil)</translation>
    </message>
    <message>
        <source>the sheet %1 has no row naming the columns borehole, depth, n and soil (or furo, profundidade, nspt, solo)</source>
        <translation>a planilha %1 não tem uma linha que nomeie as colunas furo, profundidade, nspt e solo (ou borehole, depth, n, soil)</translation>
    </message>
    <message>
        <source>the file is not a spreadsheet (.xlsx): it does not open as a zip archive</source>
        <translation>o arquivo não é uma planilha (.xlsx): não abre como um arquivo zip</translation>
    </message>
    <message>
        <source>the zip archive has %1 entries; a spreadsheet read here may have at most %2</source>
        <translation>o arquivo zip tem %1 entradas; uma planilha lida aqui pode ter no máximo %2</translation>
    </message>
    <message>
        <source>the part %1 of the zip archive cannot be unpacked</source>
        <translation>a parte %1 do arquivo zip não pode ser descompactada</translation>
    </message>
    <message>
        <source>the part %1 of the zip archive is damaged</source>
        <translation>a parte %1 do arquivo zip está danificada</translation>
    </message>
    <message>
        <source>the part %1 of the zip archive is damaged (its checksum does not match)</source>
        <translation>a parte %1 do arquivo zip está danificada (a soma de verificação não confere)</translation>
    </message>
    <message>
        <source>the parts of the workbook unpack to more than %1 MiB, the most a spreadsheet read here may; the file is refused (a zip bomb?)</source>
        <translation>as partes da pasta de trabalho passam de %1 MiB descompactadas, o máximo que uma planilha lida aqui pode ter; o arquivo é recusado (uma bomba zip?)</translation>
    </message>
    <message>
        <source>column, x_m, y_m and N_kN (or pilar, x, y, carga)</source>
        <translation>pilar, x, y e carga (ou column, x_m, y_m, N_kN)</translation>
    </message>
    <message>
        <source>pile, shape, size_m and structural_load_kN (or estaca, forma, diametro, carga_estrutural)</source>
        <translation>estaca, forma, diametro e carga_estrutural (ou pile, shape, size_m, structural_load_kN)</translation>
    </message>
    <message>
        <source>a price per metre</source>
        <translation>um preço por metro</translation>
    </message>
    <message>
        <source>the header has no column %1 (or %2); the first line must name the columns %3</source>
        <translation>o cabeçalho não tem a coluna %2 (ou %1); a primeira linha deve nomear as colunas %3</translation>
    </message>
    <message>
        <source>the column %1 gives its values in another unit than %2; give them in %2 (and name the column %3)</source>
        <translation>a coluna %1 dá seus valores em outra unidade que não %2; dê-os em %2 (e nomeie a coluna %3)</translation>
    </message>
    <message>
        <source>the file is empty; its first line must name the columns %1</source>
        <translation>o arquivo está vazio; a primeira linha deve nomear as colunas %1</translation>
    </message>
    <message>
        <source>no sheet of the workbook (%1) has a row naming the columns %2</source>
        <translation>nenhuma planilha da pasta de trabalho (%1) tem uma linha que nomeie as colunas %2</translation>
    </message>
    <message>
        <source>the sheet %1 has no row naming the columns %2</source>
        <translation>a planilha %1 não tem uma linha que nomeie as colunas %2</translation>
    </message>
    <message>
        <source>the sheet %1 was read; the sheet %2 also names the columns %3 and was not: choose it to read it</source>
        <translation>a planilha %1 foi lida; a planilha %2 também nomeia as colunas %3 e não foi: escolha-a para lê-la</translation>
    </message>
    <message>
        <source>%1 is not a number (column %2)</source>
        <translation>%1 não é um número (coluna %2)</translation>
    </message>
    <message>
        <source>%1 is not a finite number (column %2)</source>
        <translation>%1 não é um número finito (coluna %2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>the row has no name in %1; name every column of the building</source>
        <translation>a linha não tem nome em %1; dê nome a todos os pilares</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>pilar %1</translation>
    </message>
    <message>
        <source>the column %1 is on line %2 too; give each column of the building once</source>
        <translation>o pilar %1 também está na linha %2; dê cada pilar uma só vez</translation>
    </message>
    <message>
        <source>%1 is no pile type; give one of %2</source>
        <translation>%1 não é um tipo de estaca; dê um de %2</translation>
    </message>
    <message>
        <source>%1 is no section shape; give circle or square (circulo, quadrada)</source>
        <translation>%1 não é uma forma de seção; dê circulo ou quadrada (circle, square)</translation>
    </message>
    <message>
        <source>the size %1 is not above 0 m</source>
        <translation>a dimensão %1 não é maior que 0 m</translation>
    </message>
    <message>
        <source>%1 is missing: every candidate needs its structural working load (from the producer&apos;s catalogue or the structural design); none is assumed</source>
        <translation>falta %1: toda estaca candidata precisa da sua carga estrutural admissível (do catálogo do fabricante ou do projeto estrutural); nenhuma é suposta</translation>
    </message>
    <message>
        <source>the structural working load %1 is not above 0 kN</source>
        <translation>a carga estrutural admissível %1 não é maior que 0 kN</translation>
    </message>
    <message>
        <source>the price per metre %1 is negative</source>
        <translation>o preço por metro %1 é negativo</translation>
    </message>
    <message>
        <source>%1, %2, %3 m is on line %4 too; give each pile, shape and size once</source>
        <translation>%1, %2, %3 m também está na linha %4; dê cada estaca, forma e dimensão uma só vez</translation>
    </message>
    <message>
        <source>the cells %1 are merged: unmerge them and fill every cell</source>
        <translation>as células %1 estão mescladas: desfaça a mesclagem e preencha cada célula</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Arquivos &amp;recentes</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ResultsExport</name>
    <message>
        <source>Wrote %1</source>
        <translation>%1 gravado</translation>
    </message>
    <message>
        <source>Could not write %1: %2
Any earlier file there is unchanged.</source>
        <translation>Não foi possível gravar %1: %2
Um arquivo anterior nesse lugar não foi alterado.</translation>
    </message>
    <message>
        <source>results</source>
        <translation>resultados</translation>
    </message>
    <message>
        <source>Export Results as CSV</source>
        <translation>Exportar resultados em CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>report</source>
        <translation>relatorio</translation>
    </message>
    <message>
        <source>Export PDF Report</source>
        <translation>Exportar relatório PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Results as Excel Workbook</source>
        <translation>Exportar resultados em pasta de trabalho do Excel</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Pasta de trabalho do Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>The report was written without the foundation plan: %1</source>
        <translation>O relatório foi gravado sem o plano de fundações: %1</translation>
    </message>
    <message>
        <source>No plan to export: %1
Nothing was written.</source>
        <translation>Não há plano para exportar: %1
Nada foi gravado.</translation>
    </message>
    <message>
        <source>Export Plan as DXF</source>
        <translation>Exportar plano em DXF</translation>
    </message>
    <message>
        <source>DXF drawing (*.dxf)</source>
        <translation>Desenho DXF (*.dxf)</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>plano</translation>
    </message>
    <message>
        <source>Export Plan as Excel Workbook</source>
        <translation>Exportar plano em pasta de trabalho do Excel</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ResultsModel</name>
    <message>
        <source>Structural load not checked: no structural working load is given for the pile</source>
        <translation>Carga estrutural não verificada: nenhuma carga estrutural admissível foi informada para a estaca</translation>
    </message>
    <message>
        <source>%1: %2 kN</source>
        <translation>%1: %2 kN</translation>
    </message>
    <message numerus="yes">
        <source>Recommended length for the target: the smallest governing load of the methods reaches it here and keeps it down to %n m below (or the end of the log)</source>
        <translation>
            <numerusform>Comprimento recomendado para a carga de projeto: a menor carga determinante dos métodos a atinge aqui e a mantém até %n m abaixo (ou o fim do perfil)</numerusform>
            <numerusform>Comprimento recomendado para a carga de projeto: a menor carga determinante dos métodos a atinge aqui e a mantém até %n m abaixo (ou o fim do perfil)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First tip that reaches the target; a deeper tip within %n m falls below it</source>
        <translation>
            <numerusform>Primeira ponta que atinge a carga de projeto; uma ponta mais profunda dentro de %n m fica abaixo dela</numerusform>
            <numerusform>Primeira ponta que atinge a carga de projeto; uma ponta mais profunda dentro de %n m fica abaixo dela</numerusform>
        </translation>
    </message>
    <message>
        <source>Above the cap of %1: the methods that read the cap use %1</source>
        <translation>Acima do limite de %1: os métodos que leem o limite usam %1</translation>
    </message>
    <message>
        <source>Governs: the smallest allowable load of the criteria that apply</source>
        <translation>Determina: a menor carga admissível dos critérios que se aplicam</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>não verificada</translation>
    </message>
    <message>
        <source>No row: no tip is placed in a layer that bears nothing or has no test near</source>
        <translation>Sem linha: nenhuma ponta é posta em uma camada que não resiste ou não tem ensaio próximo</translation>
    </message>
    <message>
        <source>No row: the point needs a layer below the tip that has a test and bears</source>
        <translation>Sem linha: a ponta precisa de uma camada abaixo dela que tenha ensaio e resista</translation>
    </message>
    <message>
        <source>The pile&apos;s structural working load, as given in the pile panel</source>
        <translation>A carga estrutural admissível da estaca, como informada no painel da estaca</translation>
    </message>
    <message>
        <source>Shaft friction</source>
        <translation>Atrito lateral</translation>
    </message>
    <message>
        <source>Point resistance</source>
        <translation>Resistência de ponta</translation>
    </message>
    <message>
        <source>Depth (m)</source>
        <translation>Prof. (m)</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Pa (kN)</source>
        <translation>Pa (kN)</translation>
    </message>
    <message>
        <source>Criterion</source>
        <translation>Critério</translation>
    </message>
    <message>
        <source>%1 (kN)</source>
        <translation>%1 (kN)</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Ponta</translation>
    </message>
    <message>
        <source>The tip&apos;s depth</source>
        <translation>A profundidade da ponta</translation>
    </message>
    <message>
        <source>The soil at the tip</source>
        <translation>O solo na ponta</translation>
    </message>
    <message>
        <source>N at the tip</source>
        <translation>N na ponta</translation>
    </message>
    <message>
        <source>The governing allowable load Pa: the smallest of the criteria that apply (each one&apos;s value under Details)</source>
        <translation>A carga admissível determinante Pa: a menor dos critérios que se aplicam (o valor de cada um em Detalhes)</translation>
    </message>
    <message>
        <source>Ultimate capacity: R = Rp + Rl</source>
        <translation>Capacidade de carga: R = Rp + Rl</translation>
    </message>
    <message>
        <source>Allowable load by the global factor of safety: R/FS</source>
        <translation>Carga admissível pelo fator de segurança global: R/FS</translation>
    </message>
    <message>
        <source>Allowable load by the method&apos;s partial factors</source>
        <translation>Carga admissível pelos fatores parciais do método</translation>
    </message>
    <message>
        <source>The criterion whose allowable load is the smallest: R/FS, partial factors, 1.25·Rl or structural</source>
        <translation>O critério cuja carga admissível é a menor: R/FS, fatores parciais, 1,25·Rl ou estrutural</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ResultsPanel</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Target load depths</source>
        <translation>Profundidades da carga de projeto</translation>
    </message>
    <message>
        <source>Results per tip depth</source>
        <translation>Resultados por profundidade da ponta</translation>
    </message>
    <message>
        <source>Results per tip &amp;depth (kN)</source>
        <translation>Resultados por profundidade da ponta (&amp;kN)</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Show each method&apos;s Rl, Rp, R and its allowable load by each criterion besides the governing one</source>
        <translation>Mostrar Rl, Rp e R de cada método e a sua carga admissível por cada critério, além da determinante</translation>
    </message>
    <message>
        <source>Notes on the results</source>
        <translation>Notas sobre os resultados</translation>
    </message>
    <message>
        <source>Show the details of each method</source>
        <translation>Mostrar os detalhes de cada método</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::RowWarnings</name>
    <message>
        <source>N capped</source>
        <translation>N limitado</translation>
    </message>
    <message>
        <source>An N this row uses is above the method&apos;s cap; the cap was applied</source>
        <translation>Um N usado nesta linha está acima do limite do método; o limite foi aplicado</translation>
    </message>
    <message>
        <source>N = 0 at tip</source>
        <translation>N = 0 na ponta</translation>
    </message>
    <message>
        <source>The point&apos;s N is 0</source>
        <translation>O N da ponta é 0</translation>
    </message>
    <message>
        <source>weaker below</source>
        <translation>mais fraca abaixo</translation>
    </message>
    <message>
        <source>The layer below the tip is weaker: the point bears on a layer that a softer one lies under</source>
        <translation>A camada abaixo da ponta é mais fraca: a ponta se apoia numa camada sob a qual há outra mais mole</translation>
    </message>
    <message>
        <source>log ends</source>
        <translation>fim do perfil</translation>
    </message>
    <message>
        <source>The log ends at the tip: the point mean has no N below it</source>
        <translation>O perfil termina na ponta: a média da ponta não tem N abaixo dela</translation>
    </message>
    <message>
        <source>outside range</source>
        <translation>fora da faixa</translation>
    </message>
    <message>
        <source>A mean N of this row is outside the method&apos;s range of validity (Teixeira: 4 &lt; N &lt; 40 for the point and the shaft)</source>
        <translation>Uma média de N desta linha está fora da faixa de validade do método (Teixeira: 4 &lt; N &lt; 40 para a ponta e o fuste)</translation>
    </message>
    <message>
        <source>soft clay</source>
        <translation>argila mole</translation>
    </message>
    <message>
        <source>The shaft crosses a clay with N below 3: Teixeira&apos;s method does not apply to precast piles floating in thick soft sensitive clays (N usually below 3)</source>
        <translation>O fuste atravessa uma argila com N abaixo de 3: o método de Teixeira não se aplica a estacas pré-moldadas flutuantes em espessas camadas de argilas moles sensíveis (N em geral abaixo de 3)</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteBoreholesDialog</name>
    <message>
        <source>Boreholes of the Site</source>
        <translation>Sondagens do terreno</translation>
    </message>
    <message>
        <source>The boreholes of one representative &amp;region form the site:</source>
        <translation>As sondagens de uma &amp;região representativa formam o terreno:</translation>
    </message>
    <message>
        <source>Boreholes of the site</source>
        <translation>Sondagens do terreno</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todas</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteChartView</name>
    <message>
        <source>Site allowable load against depth</source>
        <translation>Carga admissível do terreno por profundidade</translation>
    </message>
    <message>
        <source>Range of the boreholes</source>
        <translation>Faixa das sondagens</translation>
    </message>
    <message>
        <source>Site (characteristic)</source>
        <translation>Terreno (valor característico)</translation>
    </message>
    <message>
        <source>Target load</source>
        <translation>Carga de projeto</translation>
    </message>
    <message>
        <source>Boreholes</source>
        <translation>Sondagens</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteTableModel</name>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Tip (m)</source>
        <translation>Ponta (m)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>R mean (kN)</source>
        <translation>R médio (kN)</translation>
    </message>
    <message>
        <source>R min (kN)</source>
        <translation>R mín (kN)</translation>
    </message>
    <message>
        <source>ξ1</source>
        <translation>ξ1</translation>
    </message>
    <message>
        <source>ξ2</source>
        <translation>ξ2</translation>
    </message>
    <message>
        <source>Governing (kN)</source>
        <translation>Determinante (kN)</translation>
    </message>
    <message>
        <source>Criterion</source>
        <translation>Critério</translation>
    </message>
    <message>
        <source>Rc,k (kN)</source>
        <translation>Rc,k (kN)</translation>
    </message>
    <message>
        <source>Pa = Rc,k/FS (kN)</source>
        <translation>Pa = Rc,k/FS (kN)</translation>
    </message>
    <message>
        <source>Rc,d = Rc,k/γm (kN)</source>
        <translation>Rc,d = Rc,k/γm (kN)</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteView</name>
    <message>
        <source>Site summary</source>
        <translation>Resumo do terreno</translation>
    </message>
    <message>
        <source>Site warning</source>
        <translation>Aviso do terreno</translation>
    </message>
    <message>
        <source>Site values per method and tip depth</source>
        <translation>Valores do terreno por método e profundidade da ponta</translation>
    </message>
    <message>
        <source>Characteristic values per method and tip &amp;depth</source>
        <translation>Valores característicos por método e profundidade da ponta (&amp;kN)</translation>
    </message>
    <message>
        <source>Site of one borehole: %1.</source>
        <translation>Terreno de uma sondagem: %1.</translation>
    </message>
    <message>
        <source>Site of %1 boreholes: %2.</source>
        <translation>Terreno de %1 sondagens: %2.</translation>
    </message>
    <message>
        <source>The site&apos;s governing load does not reach %1 kN at any depth.</source>
        <translation>A carga determinante do terreno não atinge %1 kN em nenhuma profundidade.</translation>
    </message>
    <message>
        <source>The site&apos;s governing load reaches %1 kN at %2 m but does not stay at or above it for %3 m below any depth: no recommended length.</source>
        <translation>A carga determinante do terreno atinge %1 kN a %2 m, mas não se mantém igual ou acima dela por %3 m abaixo de nenhuma profundidade: sem comprimento recomendado.</translation>
    </message>
    <message>
        <source>Recommended site length for %1 kN: %2 m (the governing load stays at or above the target for %3 m below).</source>
        <translation>Comprimento recomendado do terreno para %1 kN: %2 m (a carga determinante se mantém igual ou acima da carga de projeto por %3 m abaixo).</translation>
    </message>
    <message>
        <source>Recommended site length for %1 kN: %2 m. The governing load first reaches it at %3 m but falls below it again deeper; from %2 m it stays at or above it for %4 m below.</source>
        <translation>Comprimento recomendado do terreno para %1 kN: %2 m. A carga determinante a atinge primeiro a %3 m, mas volta a ficar abaixo dela mais fundo; a partir de %2 m ela se mantém igual ou acima dela por %4 m abaixo.</translation>
    </message>
    <message>
        <source>Left out, as they cannot be computed: %1.</source>
        <translation>Deixadas de fora, pois não podem ser calculadas: %1.</translation>
    </message>
    <message>
        <source>&amp;Pick Boreholes…</source>
        <translation>Escol&amp;her sondagens…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Show R mean, R min, ξ1, ξ2, Pa = Rc,k/FS and Rc,d besides the governing load</source>
        <translation>Mostrar R médio, R mín, ξ1, ξ2, Pa = Rc,k/FS e Rc,d além da carga determinante</translation>
    </message>
    <message>
        <source>Rc,k = min(R mean / ξ1, R min / ξ2) over the boreholes that reach each depth (NBR 6122); Pa = Rc,k/FS with FS %1; Rc,d = Rc,k/γm with γm %2. The site&apos;s governing load is the smallest over the methods.</source>
        <translation>Rc,k = mín(R médio / ξ1, R mín / ξ2) das sondagens que atingem cada profundidade (NBR 6122); Pa = Rc,k/FS com FS %1; Rc,d = Rc,k/γm com γm %2. A carga determinante do terreno é a menor entre os métodos.</translation>
    </message>
    <message>
        <source>Show the details of the site values</source>
        <translation>Mostrar os detalhes dos valores do terreno</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SoilDelegate</name>
    <message>
        <source>Soil of layer %1</source>
        <translation>Solo da camada %1</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SoilDescriptionText</name>
    <message>
        <source>sand</source>
        <translation>areia</translation>
    </message>
    <message>
        <source>silt</source>
        <translation>silte</translation>
    </message>
    <message>
        <source>clay</source>
        <translation>argila</translation>
    </message>
    <message>
        <source>made ground</source>
        <translation>aterro</translation>
    </message>
    <message>
        <source>topsoil</source>
        <translation>solo superficial</translation>
    </message>
    <message>
        <source>organic soil</source>
        <translation>solo orgânico</translation>
    </message>
    <message>
        <source>peat</source>
        <translation>turfa</translation>
    </message>
    <message>
        <source>gravel</source>
        <translation>pedregulho</translation>
    </message>
    <message>
        <source>cobbles</source>
        <translation>pedras de mão</translation>
    </message>
    <message>
        <source>boulders</source>
        <translation>matacões</translation>
    </message>
    <message>
        <source>chalk</source>
        <translation>giz</translation>
    </message>
    <message>
        <source>rock</source>
        <translation>rocha</translation>
    </message>
    <message>
        <source>no recovery</source>
        <translation>sem recuperação</translation>
    </message>
    <message>
        <source>no soil is given</source>
        <translation>nenhum solo foi informado</translation>
    </message>
    <message>
        <source>%1 names none of the %2 soils: give a soil code (%3) or a soil&apos;s name or description in English or Portuguese</source>
        <translation>%1 não indica nenhum dos %2 solos: informe um código de solo (%3) ou o nome ou a descrição de um solo em português ou inglês</translation>
    </message>
    <message>
        <source>%1 names two soils (%2, %3): choose one</source>
        <translation>%1 indica dois solos (%2, %3): escolha um</translation>
    </message>
    <message>
        <source>%1 is not one of the %2 soils: %3</source>
        <translation>%1 não é um dos %2 solos: %3</translation>
    </message>
    <message>
        <source>%1 reads as %2, which is not one of the %3 soils</source>
        <translation>%1 é lido como %2, que não é um dos %3 solos</translation>
    </message>
    <message>
        <source>sandy</source>
        <comment>of sand or clay</comment>
        <translation>arenosa</translation>
    </message>
    <message>
        <source>sandy</source>
        <comment>of silt</comment>
        <translation>arenoso</translation>
    </message>
    <message>
        <source>silty</source>
        <comment>of sand or clay</comment>
        <translation>siltosa</translation>
    </message>
    <message>
        <source>silty</source>
        <comment>of silt</comment>
        <translation>siltoso</translation>
    </message>
    <message>
        <source>clayey</source>
        <comment>of sand or clay</comment>
        <translation>argilosa</translation>
    </message>
    <message>
        <source>clayey</source>
        <comment>of silt</comment>
        <translation>argiloso</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the adjectives (%1) and the soil (%2)</comment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SoilMap</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>no resistance</source>
        <translation>sem resistência</translation>
    </message>
    <message>
        <source>log stops</source>
        <translation>fim do perfil</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Soils</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Areia</translation>
    </message>
    <message>
        <source>Silty sand</source>
        <translation>Areia siltosa</translation>
    </message>
    <message>
        <source>Silty clayey sand</source>
        <translation>Areia silto-argilosa</translation>
    </message>
    <message>
        <source>Clayey sand</source>
        <translation>Areia argilosa</translation>
    </message>
    <message>
        <source>Clayey silty sand</source>
        <translation>Areia argilo-siltosa</translation>
    </message>
    <message>
        <source>Silt</source>
        <translation>Silte</translation>
    </message>
    <message>
        <source>Sandy silt</source>
        <translation>Silte arenoso</translation>
    </message>
    <message>
        <source>Sandy clayey silt</source>
        <translation>Silte areno-argiloso</translation>
    </message>
    <message>
        <source>Clayey silt</source>
        <translation>Silte argiloso</translation>
    </message>
    <message>
        <source>Clayey sandy silt</source>
        <translation>Silte argilo-arenoso</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>Argila</translation>
    </message>
    <message>
        <source>Sandy clay</source>
        <translation>Argila arenosa</translation>
    </message>
    <message>
        <source>Sandy silty clay</source>
        <translation>Argila areno-siltosa</translation>
    </message>
    <message>
        <source>Silty clay</source>
        <translation>Argila siltosa</translation>
    </message>
    <message>
        <source>Silty sandy clay</source>
        <translation>Argila silto-arenosa</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Sources</name>
    <message>
        <source>Aoki-Velloso method; K and α by soil; the 1975 F1 and F2</source>
        <translation>método Aoki-Velloso; K e α por solo; F1 e F2 de 1975</translation>
    </message>
    <message>
        <source>Décourt-Quaresma method; C by soil</source>
        <translation>método Décourt-Quaresma; C por solo</translation>
    </message>
    <message>
        <source>the cap on N in Décourt-Quaresma&apos;s shaft mean by pile type</source>
        <translation>o limite de N na média do fuste de Décourt-Quaresma por tipo de estaca</translation>
    </message>
    <message>
        <source>α and β of Décourt-Quaresma by pile type; the partial factors Rp/4 + Rl/1.3</source>
        <translation>α e β de Décourt-Quaresma por tipo de estaca; os fatores parciais Rp/4 + Rl/1,3</translation>
    </message>
    <message>
        <source>Teixeira method; α by soil and pile family, β by pile family; partial factors of bored piles</source>
        <translation>método Teixeira; α por solo e família de estaca, β por família de estaca; fatores parciais das estacas escavadas</translation>
    </message>
    <message>
        <source>coefficient tables of the methods as transcribed</source>
        <translation>tabelas de coeficientes dos métodos, conforme transcritas</translation>
    </message>
    <message>
        <source>the current edition; keeps the bored-pile limit of item 8.2.1.2</source>
        <translation>a edição atual; mantém o limite das estacas escavadas do item 8.2.1.2</translation>
    </message>
    <message>
        <source>worked examples; coefficient tables of the methods as transcribed; the current F1 and F2 of Aoki-Velloso (Aoki 1985; Aoki and Alonso 1991, as cited there)</source>
        <translation>exemplos resolvidos; tabelas de coeficientes dos métodos como transcritas; os F1 e F2 atuais de Aoki-Velloso (Aoki, 1985; Aoki e Alonso, 1991, apud Cintra e Aoki, 2010)</translation>
    </message>
    <message>
        <source>the bored-pile limit 1.25·Rl (item 8.2.1.2); the characteristic resistance of a site (ξ1, ξ2); the factors of safety</source>
        <translation>o limite de estacas escavadas 1,25·Rl (item 8.2.1.2); a resistência característica de um terreno (ξ1, ξ2); os fatores de segurança</translation>
    </message>
    <message>
        <source>the minimum spacing 2.5 D (driven precast) and 3 D (cast in place), never under 0.60 m, as it reproduces NBR 6122; layouts of 5 and 6 piles</source>
        <translation>o espaçamento mínimo 2,5 D (pré-moldadas cravadas) e 3 D (moldadas in loco), nunca menos de 0,60 m, como reproduz a NBR 6122; disposições de 5 e 6 estacas</translation>
    </message>
    <message>
        <source>3 piles on an equilateral triangle, 4 on a square; caps of more than 6 piles to be avoided</source>
        <translation>3 estacas em triângulo equilátero, 4 em quadrado; evitar blocos de mais de 6 estacas</translation>
    </message>
    <message>
        <source>the specific weight of reinforced concrete, 25 kN/m³ (item 8.2.2)</source>
        <translation>o peso específico do concreto armado, 25 kN/m³ (item 8.2.2)</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::TitleBlock</name>
    <message>
        <source>Project</source>
        <translation>Obra</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Job number</source>
        <translation>OS/contrato</translation>
    </message>
    <message>
        <source>Site address</source>
        <translation>Endereço da obra</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>Responsável técnico</translation>
    </message>
    <message>
        <source>CREA registration</source>
        <translation>Registro no CREA</translation>
    </message>
    <message>
        <source>ART number</source>
        <translation>ART nº</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>Verificador</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Workbook</name>
    <message>
        <source>Depth (m)</source>
        <translation>Profundidade (m)</translation>
    </message>
    <message>
        <source>Soil code</source>
        <translation>Código do solo</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>N (blows)</source>
        <translation>N (golpes)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Tip depth (m)</source>
        <translation>Profundidade da ponta (m)</translation>
    </message>
    <message>
        <source>Rl (kN)</source>
        <translation>Rl (kN)</translation>
    </message>
    <message>
        <source>Rp (kN)</source>
        <translation>Rp (kN)</translation>
    </message>
    <message>
        <source>R (kN)</source>
        <translation>R (kN)</translation>
    </message>
    <message>
        <source>Pa, R/FS (kN)</source>
        <translation>Pa, R/FS (kN)</translation>
    </message>
    <message>
        <source>Pa, partial factors (kN)</source>
        <translation>Pa, fatores parciais (kN)</translation>
    </message>
    <message>
        <source>Pa, 1.25·Rl (kN)</source>
        <translation>Pa, 1,25·Rl (kN)</translation>
    </message>
    <message>
        <source>Pa, structural (kN)</source>
        <translation>Pa, estrutural (kN)</translation>
    </message>
    <message>
        <source>Governing Pa (kN)</source>
        <translation>Pa determinante (kN)</translation>
    </message>
    <message>
        <source>Governing criterion</source>
        <translation>Critério determinante</translation>
    </message>
    <message>
        <source>Log as read</source>
        <translation>Perfil como lido</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No results: %1</source>
        <translation>Sem resultados: %1</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Pile and settings</source>
        <translation>Estaca e configurações</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Obra</translation>
    </message>
    <message>
        <source>Pile type</source>
        <translation>Tipo de estaca</translation>
    </message>
    <message>
        <source>Diameter (m)</source>
        <translation>Diâmetro (m)</translation>
    </message>
    <message>
        <source>Side (m)</source>
        <translation>Lado (m)</translation>
    </message>
    <message>
        <source>Diameter or side (m)</source>
        <translation>Diâmetro ou lado (m)</translation>
    </message>
    <message>
        <source>Shaft perimeter (m)</source>
        <translation>Perímetro do fuste (m)</translation>
    </message>
    <message>
        <source>Point area (m²)</source>
        <translation>Área da ponta (m²)</translation>
    </message>
    <message>
        <source>Structural working load (kN)</source>
        <translation>Carga estrutural admissível (kN)</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>não conhecida</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
    <message>
        <source>Aoki-Velloso point N</source>
        <translation>N da ponta de Aoki-Velloso</translation>
    </message>
    <message>
        <source>Aoki-Velloso factors</source>
        <translation>F1 e F2 de Aoki-Velloso</translation>
    </message>
    <message>
        <source>Aoki-Velloso cap on N</source>
        <translation>Limite de N de Aoki-Velloso</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Factor of safety FS</source>
        <translation>Fator de segurança FS</translation>
    </message>
    <message>
        <source>Base cleaning specified and checked</source>
        <translation>Limpeza da ponta especificada e verificada</translation>
    </message>
    <message>
        <source>Target load (kN)</source>
        <translation>Carga de projeto (kN)</translation>
    </message>
    <message>
        <source>Hold depth (m)</source>
        <translation>Trecho de manutenção da carga (m)</translation>
    </message>
    <message>
        <source>Boreholes of the site</source>
        <translation>Sondagens do terreno</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Gravado por</translation>
    </message>
    <message>
        <source>the spreadsheet library failed: %1</source>
        <translation>a biblioteca de planilhas falhou: %1</translation>
    </message>
    <message>
        <source>the numbers&apos; locale could not be set</source>
        <translation>não foi possível definir o formato dos números</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>nenhuma pasta temporária: %1</translation>
    </message>
    <message>
        <source>the results have %1 rows, more than a sheet holds (%2): write them as CSV</source>
        <translation>os resultados têm %1 linhas, mais do que uma planilha comporta (%2): grave-os em CSV</translation>
    </message>
</context>
</TS>
